/*
 * Two mutexes split the work. queueMutex_ guards the deque and the flags and is released before a
 * notification runs, so that a notification can call post(); deliveryMutex_ is held during the
 * run, and exclusive() waits on it.
 */
#include "notification_queue.h"

namespace engine::standins {

NotificationQueue::NotificationQueue(Mode mode) : mode_(mode) {
  if (mode_ == Mode::kWorkerThread) worker_ = std::thread([this] { workerLoop(); });
}

NotificationQueue::~NotificationQueue() {
  {
    std::lock_guard lock(queueMutex_);
    stopping_ = true;
    pending_.clear();
  }
  changed_.notify_all();
  // The join waits out a notification that is still running, so the queue must be destroyed on a
  // thread other than its worker.
  if (worker_.joinable()) worker_.join();
}

void NotificationQueue::post(std::function<void()> notify) {
  {
    std::lock_guard lock(queueMutex_);
    if (stopping_) return;
    pending_.push_back(std::move(notify));
  }
  changed_.notify_all();
  if (mode_ == Mode::kCallerThread) drain();
}

void NotificationQueue::exclusive(const std::function<void()>& fn) {
  // The mutex is recursive: a notification may call exclusive() itself without deadlock.
  std::lock_guard delivery(deliveryMutex_);
  fn();
}

void NotificationQueue::waitUntilDelivered() {
  if (mode_ == Mode::kCallerThread) return;  // post() already delivered everything
  std::unique_lock lock(queueMutex_);
  changed_.wait(lock, [this] { return (pending_.empty() && !busy_) || stopping_; });
}

void NotificationQueue::drain() {
  {
    std::lock_guard lock(queueMutex_);
    if (draining_) return;  // the post() that started draining picks this one up
    draining_ = true;
  }
  for (;;) {
    std::function<void()> next;
    {
      std::lock_guard lock(queueMutex_);
      if (pending_.empty()) {
        // Cleared under the lock that saw the queue empty, so a concurrent post() is either found
        // by this loop or drains for itself.
        draining_ = false;
        return;
      }
      next = std::move(pending_.front());
      pending_.pop_front();
    }
    std::lock_guard delivery(deliveryMutex_);
    next();
  }
}

void NotificationQueue::workerLoop() {
  std::unique_lock lock(queueMutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !pending_.empty() || stopping_; });
    if (stopping_) return;
    std::function<void()> next = std::move(pending_.front());
    pending_.pop_front();
    // Set under the same lock as the pop, or waitUntilDelivered() could see an empty queue while
    // this one has yet to run.
    busy_ = true;
    lock.unlock();
    {
      std::lock_guard delivery(deliveryMutex_);
      next();
    }
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace engine::standins
