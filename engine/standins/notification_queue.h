#pragma once
// Delivers a plug-in's notifications in the order they were posted, either on the thread that
// posts them or on a worker thread of the plug-in's own, as real ad networks do.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine::standins {

class NotificationQueue {
 public:
  enum class Mode {
    kCallerThread,  ///< delivered before post() returns (after any already being delivered)
    kWorkerThread,  ///< delivered soon on the queue's own thread
  };

  explicit NotificationQueue(Mode mode);
  /// Stops the worker; notifications not yet delivered are dropped.
  ~NotificationQueue();
  NotificationQueue(const NotificationQueue&) = delete;
  NotificationQueue& operator=(const NotificationQueue&) = delete;

  /// Queues `notify`. A notification may post further ones; they follow it, never nest in it.
  void post(std::function<void()> notify);
  /// Runs `fn` while no notification is being delivered (to swap the listener safely).
  void exclusive(const std::function<void()>& fn);
  /// Returns once everything posted before the call has been delivered.
  void waitUntilDelivered();

 private:
  void drain();
  void workerLoop();

  const Mode mode_;
  std::recursive_mutex deliveryMutex_;  // held while one notification runs
  std::mutex queueMutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> pending_;
  bool draining_ = false;  // caller-thread mode: a post() further up the stack delivers
  bool busy_ = false;      // worker mode: a notification taken off the queue is still running
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine::standins
