#include "bridge/RewardedVideoWait.h"

#include <utility>

#include "app/GameGlobals.h"
#include "bridge/ObjClass.h"
#include "engine/node.h"

namespace {
constexpr const char* kGiveUpTimer = "rewarded video give-up";
}  // namespace

bool RewardedVideoWait::hold() {
  if (isBusy()) return false;
  state_ = State::kHeld;
  return true;
}

bool RewardedVideoWait::request(std::function<void()> onGiveUp) {
  if (state_ == State::kWaiting) return false;
  state_ = State::kWaiting;
  ObjClass::rewardAd();
  host_.scheduleUpdate();
  host_.scheduleOnce(
      [this, onGiveUp = std::move(onGiveUp)] {
        giveUp();
        if (onGiveUp) onGiveUp();
      },
      kGiveUpSeconds, kGiveUpTimer);
  return true;
}

RewardedVideoWait::Answer RewardedVideoWait::poll() {
  if (state_ != State::kWaiting) return Answer::kPending;
  // The closure flag is read first: the plug-in, on whatever thread, sends the reward before
  // the dismissals, so a 2 seen here guarantees that a reward sent with it is seen below too.
  const int flag = isVideoFlag;
  if (isVideoRunning.exchange(false)) {
    // The closure's 2 that came with the reward stays; the give-up or the next request
    // clears it.
    end();
    return Answer::kRewarded;
  }
  if (flag == ObjClass::kVideoClosed) {
    isVideoFlag = 0;
    end();
    return Answer::kClosed;
  }
  return Answer::kPending;
}

void RewardedVideoWait::end() {
  host_.unscheduleUpdate();
  state_ = State::kIdle;
}

void RewardedVideoWait::giveUp() {
  isVideoFlag = 0;
  isVideoRunning = false;
  host_.unscheduleUpdate();
  // A give-up left over from a wait that a poll ended keeps a hold made since.
  if (state_ == State::kWaiting) state_ = State::kIdle;
}
