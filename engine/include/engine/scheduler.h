#pragma once
// Timers of nodes, run by the director once per frame. A timer advances only while its node is
// running, so the timers of a pushed-over scene stand still and go on where they were. A timer
// made during a frame starts counting at the next frame's pass.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/timer_key.h"

namespace engine {

class Node;

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();

  /// Calls `fn` after `delay`, then `repeat` more times every `interval` (kRepeatForever: no end).
  /// The same target and key replace an earlier timer.
  void schedule(Node* target, TimerKey key, std::function<void()> fn, float interval,
                unsigned repeat, float delay);
  void unschedule(const Node* target, const TimerKey& key);
  void unscheduleAllFor(const Node* target);
  bool isScheduled(const Node* target, const TimerKey& key) const;

  void scheduleUpdate(Node* target);
  void unscheduleUpdate(const Node* target);

  /// One pass of frame `frame`: every running target's update(dt) (in the order they were
  /// scheduled), then every due timer in the order they were made.
  void tick(float dt, std::uint64_t frame);
  void clear();
  std::size_t timerCount() const;

 private:
  struct Timer;
  void sweep();
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<Node*> updateTargets_;
  std::unordered_map<const Node*, int> timersPerTarget_;
  int tickDepth_ = 0;
  bool needsSweep_ = false;
};

}  // namespace engine
