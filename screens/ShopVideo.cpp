// The shop's side of the rewarded-video handshake: a locked fish opens when its video has been
// watched through.

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "screens/ShopScreen.h"
#include "screens/ShopUnlocks.h"
#include "services/ObjClass.h"

namespace {
constexpr float kVideoGiveUpSeconds = 10.0f;
constexpr int kVideoClosed = 2;
}  // namespace

void ShopScreen::Replace_Video() {
  waitingForVideo = true;
  ObjClass::rewardAd();
  showLoading(true);
  scheduleUpdate();
  scheduleOnce(&ShopScreen::Video_NotAvailable, kVideoGiveUpSeconds);
}

void ShopScreen::update(float /*dt*/) {
  // The closure flag is read first: the plug-in sends the reward before the dismissals, so a 2
  // seen here guarantees that a reward sent with it is seen below too.
  const int flag = isVideoFlag;
  if (isVideoRunning) {
    isVideoRunning = false;
    unscheduleUpdate();
    showLoading(false);
    waitingForVideo = false;
    unlockPendingFish();
  } else if (flag == kVideoClosed) {
    unscheduleUpdate();
    showLoading(false);
    isVideoFlag = 0;
    waitingForVideo = false;
  }
}

void ShopScreen::Video_NotAvailable() {
  isVideoFlag = 0;
  showLoading(false);
  unscheduleUpdate();
  isVideoRunning = false;
  waitingForVideo = false;
}

void ShopScreen::unlockPendingFish() {
  shop::setFishOpen(pendingFish, true);
  // One replace without a transition is the pop and the push in one step: the new shop takes
  // this one's place on the stack, over the same screen. (A pop followed by a push in the same
  // frame would leave only the push, stacking the new shop over this one.)
  engine::Director::instance().replaceScene(createScene(), engine::Transition::none());
}
