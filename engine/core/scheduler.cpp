/*
 * Runs timers and per-frame updates for nodes, driven by tick, which first updates the running
 * nodes and then calls the timers that have come due. Callbacks may add or cancel entries during
 * that walk, so cancelling only marks a timer dead or nulls an update slot, and sweep erases them
 * once the outermost tick is over. timersPerTarget_ holds the number of live timers per node,
 * which lets a lookup for a node without timers end early; code that marks a timer dead must keep
 * that count in step.
 */
#include "engine/scheduler.h"

#include <algorithm>

#include "engine/assert.h"
#include "engine/director.h"
#include "engine/node.h"

namespace engine {

namespace {
// Frame times are sums of 1/60 s in float; a delay of exactly n frames must fire on frame n.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

struct Scheduler::Timer {
  Node* target = nullptr;
  TimerKey key;
  std::function<void()> fn;
  double interval = 0;
  double delay = 0;
  unsigned repeat = 0;  // runs after the first; kRepeatForever: no end
  unsigned repeatsDone = 0;
  // Time gathered towards the next run, including what the last run overshot.
  double elapsed = 0;
  // Chooses the wait that applies: delay before the first run, interval after it.
  bool firstDone = false;
  bool dead = false;
  std::uint64_t madeInFrame = 0;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Node* target, TimerKey key, std::function<void()> fn, float interval,
                         unsigned repeat, float delay) {
  ENGINE_ASSERT(target != nullptr, "a timer needs a node");
  // Its destructor has already cancelled its timers: this one would outlive it.
  ENGINE_ASSERT(!target->isBeingDestroyed(), "a timer was scheduled on a node being destroyed");
  // A node has at most one live timer per key: scheduling again replaces the old one and starts
  // its wait and repeat count from zero.
  unschedule(target, key);
  auto t = std::make_unique<Timer>();
  t->target = target;
  t->key = std::move(key);
  t->fn = std::move(fn);
  t->interval = std::max(0.0f, interval);
  t->delay = std::max(0.0f, delay);
  t->repeat = repeat;
  // Counting starts with the frame after the one that is running (or last ran) now.
  t->madeInFrame = Director::instance().getFrameCount();
  timers_.push_back(std::move(t));
  ++timersPerTarget_[target];
}

void Scheduler::unschedule(const Node* target, const TimerKey& key) {
  auto count = timersPerTarget_.find(target);
  if (count == timersPerTarget_.end() || count->second == 0) return;
  for (auto& t : timers_) {
    if (!t->dead && t->target == target && t->key == key) {
      t->dead = true;
      --count->second;
      needsSweep_ = true;
    }
  }
  if (count->second == 0) timersPerTarget_.erase(count);
  // During a tick the loop there still indexes timers_, so erasing has to wait for its end.
  if (tickDepth_ == 0) sweep();
}

// Cancels the node's timers only; its per-frame update stays until unscheduleUpdate.
void Scheduler::unscheduleAllFor(const Node* target) {
  auto count = timersPerTarget_.find(target);
  if (count == timersPerTarget_.end()) return;
  for (auto& t : timers_) {
    if (!t->dead && t->target == target) {
      t->dead = true;
      needsSweep_ = true;
    }
  }
  timersPerTarget_.erase(count);
  if (tickDepth_ == 0) sweep();
}

bool Scheduler::isScheduled(const Node* target, const TimerKey& key) const {
  auto count = timersPerTarget_.find(target);
  if (count == timersPerTarget_.end()) return false;
  return std::any_of(timers_.begin(), timers_.end(), [&](const std::unique_ptr<Timer>& t) {
    return !t->dead && t->target == target && t->key == key;
  });
}

void Scheduler::scheduleUpdate(Node* target) {
  ENGINE_ASSERT(target != nullptr, "a per-frame update needs a node");
  ENGINE_ASSERT(!target->isBeingDestroyed(),
                "a per-frame update was scheduled on a node being destroyed");
  if (std::find(updateTargets_.begin(), updateTargets_.end(), target) == updateTargets_.end())
    updateTargets_.push_back(target);
}

void Scheduler::unscheduleUpdate(const Node* target) {
  auto it = std::find(updateTargets_.begin(), updateTargets_.end(), target);
  if (it == updateTargets_.end()) return;
  *it = nullptr;
  needsSweep_ = true;
  if (tickDepth_ == 0) sweep();
}

void Scheduler::tick(float dt, std::uint64_t frame) {
  ++tickDepth_;
  // The size is taken once, so a node added by an update waits for the next tick. Slots are read
  // one at a time because an earlier update may have nulled them.
  for (std::size_t i = 0, n = updateTargets_.size(); i < n; ++i) {
    Node* target = updateTargets_[i];
    if (target && target->isRunning()) target->update(dt);
  }
  for (std::size_t i = 0, n = timers_.size(); i < n; ++i) {
    Timer& t = *timers_[i];  // timers are heap objects: stable while the vector grows
    // While its node is not running a timer gathers no time, so its wait is paused rather than
    // used up.
    if (t.dead || t.madeInFrame == frame || !t.target->isRunning()) continue;
    t.elapsed += dt;
    const double due = t.firstDone ? t.interval : t.delay;
    if (t.elapsed + kTimeEpsilon < due) continue;
    // A timer runs at most once per tick and carries the surplus over: with an interval of 0.5 and
    // 0.6 elapsed, 0.1 is kept and the next run is due after 0.4 more.
    t.elapsed -= due;
    if (t.firstDone) ++t.repeatsDone;
    t.firstDone = true;
    // repeat counts the runs after the first: with 2, repeatsDone is 0, 1 and 2 on the three runs,
    // and the third is the last.
    const bool last = t.repeat != kRepeatForever && t.repeatsDone >= t.repeat;
    if (last) {
      // Dead before the call, so that the callback may schedule the same key afresh.
      t.dead = true;
      needsSweep_ = true;
      auto count = timersPerTarget_.find(t.target);
      if (count != timersPerTarget_.end() && --count->second == 0) timersPerTarget_.erase(count);
    }
    // The callback may unschedule or replace this timer; keep the function alive meanwhile.
    std::function<void()> fn = last ? std::move(t.fn) : t.fn;
    fn();
  }
  --tickDepth_;
  if (tickDepth_ == 0) sweep();
}

void Scheduler::sweep() {
  if (!needsSweep_) return;
  needsSweep_ = false;
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [](const std::unique_ptr<Timer>& t) { return t->dead; }),
                timers_.end());
  updateTargets_.erase(std::remove(updateTargets_.begin(), updateTargets_.end(), nullptr),
                       updateTargets_.end());
}

void Scheduler::clear() {
  timers_.clear();
  updateTargets_.clear();
  timersPerTarget_.clear();
  needsSweep_ = false;
}

// Dead timers can still sit in the list during a tick, so they are left out of the count.
std::size_t Scheduler::timerCount() const {
  return static_cast<std::size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->dead; }));
}

}  // namespace engine
