#pragma once
// What a phone does for the player besides the picture and the sound: it keeps the screen from
// dimming while a round is played, and buzzes briefly when a round is won or lost. Platforms
// without either do nothing.

#include <vector>

namespace engine {

class DeviceFeedback {
 public:
  virtual ~DeviceFeedback() = default;
  /// One more reason to keep the screen on (a round under way). Holds are counted, so a round
  /// that replaces another keeps the screen on whichever of the two comes and goes first.
  void holdScreenOn() {
    if (holds_++ == 0) setScreenOn(true);
  }
  /// One reason less; the screen may dim again once none is left.
  void releaseScreenOn() {
    if (holds_ > 0 && --holds_ == 0) setScreenOn(false);
  }
  /// A short buzz of `milliseconds`, where the device has one.
  virtual void vibrate(int milliseconds) = 0;

 protected:
  DeviceFeedback() = default;
  DeviceFeedback(const DeviceFeedback&) = default;
  DeviceFeedback& operator=(const DeviceFeedback&) = default;
  /// The platform's side: keep the screen on, or let it dim.
  virtual void setScreenOn(bool on) = 0;

 private:
  int holds_ = 0;
};

/// Does nothing; keeps what it was asked, for tests and headless runs.
class RecordingDeviceFeedback final : public DeviceFeedback {
 public:
  void vibrate(int milliseconds) override { vibrations_.push_back(milliseconds); }
  bool isScreenKeptOn() const { return screenOn_; }
  /// Every buzz asked for, oldest first.
  const std::vector<int>& vibrations() const { return vibrations_; }

 protected:
  void setScreenOn(bool on) override { screenOn_ = on; }

 private:
  bool screenOn_ = false;
  std::vector<int> vibrations_;
};

}  // namespace engine
