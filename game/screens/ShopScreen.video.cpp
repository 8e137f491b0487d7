// The shop's side of the rewarded video: a locked fish opens when its video has been watched
// through.

#include "screens/ShopScreen.h"

#include "engine/director.h"
#include "screens/ShopUnlocks.h"

void ShopScreen::Replace_Video() {
  if (!videoWait.request([this] { Video_NotAvailable(); })) return;
  showLoading(true);
}

void ShopScreen::update(float /*dt*/) {
  const RewardedVideoWait::Answer answer = videoWait.poll();
  if (answer == RewardedVideoWait::Answer::kPending) return;
  showLoading(false);
  if (answer == RewardedVideoWait::Answer::kRewarded) unlockPendingFish();
}

void ShopScreen::Video_NotAvailable() { showLoading(false); }

void ShopScreen::unlockPendingFish() {
  shop::setFishOpen(pendingFish, true);
  // One replace without a transition is the pop and the push in one step: the new shop takes
  // this one's place on the stack, over the same screen. (A pop followed by a push in the same
  // frame would leave only the push, stacking the new shop over this one.)
  engine::Director::instance().replaceScene(createScene(), engine::Transition::none());
}
