#include "engine/frame_pacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(double intervalSeconds, int maxCatchUp)
    : interval_(intervalSeconds > 0 ? intervalSeconds : 1.0 / 60.0),
      maxCatchUp_(std::max(1, maxCatchUp)) {}

int FramePacer::advance(double elapsedSeconds) {
  banked_ += std::max(0.0, elapsedSeconds);
  int due = 0;
  while (banked_ >= interval_ && due < maxCatchUp_) {
    banked_ -= interval_;
    ++due;
  }
  // Whatever is still banked after a full catch-up is a stall, not time to make up for.
  if (due == maxCatchUp_ && banked_ >= interval_) banked_ = 0.0;
  return due;
}

double FramePacer::secondsUntilNext() const { return std::max(0.0, interval_ - banked_); }

void FramePacer::setInterval(double intervalSeconds) {
  if (intervalSeconds > 0) interval_ = intervalSeconds;
}

}  // namespace engine
