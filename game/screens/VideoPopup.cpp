/*
 * Builds a dimming backdrop, a panel that drops in from above and a hidden loading overlay, then
 * acts on the player's choice. Accepting runs YesMethod, the press pulse and Replace_Video; from
 * then on update polls videoWait until an answer comes, and a reward starts the level again.
 * Declining or pressing the back key leads to the game-over screen. videoWait ties the accepting
 * steps together: it is held at the tap, before the request is made at the end of the pulse.
 */
#include "screens/VideoPopup.h"

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "app/SceneSwitch.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"

namespace {

constexpr std::uint8_t kBackdropOpacity = 180;
constexpr float kPopupStartY = 1200.0f;  // window units: above the top edge
constexpr int kPanelZ = 2;
constexpr int kLoadingZ = 3;

std::unique_ptr<engine::MenuItemImage> backdropItem() {
  auto item = engine::MenuItemImage::create("Loading_BG_2.png", "Loading_BG_2.png");
  item->setOpacity(kBackdropOpacity);
  layout::setNormalScale(item.get());
  return item;
}

}  // namespace

std::unique_ptr<VideoPopup> VideoPopup::create() {
  // A failed allocation and a failed init both end in a null result; a popup whose init failed is
  // destroyed here.
  std::unique_ptr<VideoPopup> popup(new (std::nothrow) VideoPopup());
  if (popup && !popup->init()) popup.reset();
  return popup;
}

std::unique_ptr<engine::Scene> VideoPopup::createScene() {
  return ScreenLayer::buildScene<VideoPopup>(engine::Scene::create());
}

VideoPopup::~VideoPopup() = default;

bool VideoPopup::init() {
  using namespace engine::actions;
  // Backdrop: takes the taps that miss the panel, so nothing reaches the play area beneath.
  auto dim = backdropItem();
  // The plain pointer is taken before the move, because the menu owns the item afterwards and dim
  // is empty. The buttons and the loading backdrop below follow the same order.
  dimBackdrop = dim.get();
  auto dimHolder = engine::Menu::create(std::move(dim));
  dimHolder->setPosition(layout::centre());
  dimMenu = addChild(std::move(dimHolder), 0);

  popupLayer = addChild(engine::Layer::create(), kPanelZ);
  popupLayer->setPositionY(kPopupStartY);
  popupLayer->runAction(easeBackOut(moveTo(0.5f, {0, 0})));
  // Only this layer is squeezed sideways, together with the panel and buttons inside it. The two
  // backdrops and the spinner are children of the popup itself, so they neither shrink nor slide
  // in.
  popupLayer->setScaleX(popupLayer->getScaleX() * Scale_XY);

  auto panel = engine::Sprite::create("WatchVide_popup.png");
  panel->setPosition(layout::centre());
  layout::setNormalScale(panel.get());
  popupPanel = popupLayer->addChild(std::move(panel));

  auto watch = engine::MenuItemImage::create("Watch_videoBtn.png", "Watch_videoBtn.png",
                                             [this](engine::MenuItem*) { YesMethod(); });
  watch->setPosition(layout::design(380, 497));
  layout::setNormalScale(watch.get());
  watchButton = watch.get();
  auto cancel = engine::MenuItemImage::create("Watch_Cancle.png", "Watch_Cancle.png",
                                              [this](engine::MenuItem*) { NoMethod(); });
  cancel->setPosition(layout::design(380, 380));
  layout::setNormalScale(cancel.get());
  cancelButton = cancel.get();
  auto buttons = engine::Menu::create(std::move(watch), std::move(cancel));
  // With the menu at the origin, the buttons' own positions count directly within popupLayer; the
  // backdrop menus sit at the centre instead, as their single item has no position of its own.
  buttons->setPosition(0, 0);
  buttonMenu = popupLayer->addChild(std::move(buttons));

  // The loading overlay lies over the panel, so the player sees that a video is coming, and
  // its backdrop takes the taps meant for the buttons meanwhile.
  auto loading = backdropItem();
  loadingBackdrop = loading.get();
  auto loadingHolder = engine::Menu::create(std::move(loading));
  loadingHolder->setPosition(layout::centre());
  loadingHolder->setVisible(false);
  loadingMenu = addChild(std::move(loadingHolder), kLoadingZ);

  auto spinner = engine::Sprite::create("LF_loading.png");
  spinner->setPosition(layout::design(384, 512));
  layout::setNormalScale(spinner.get());
  spinner->setVisible(false);
  // 720 degrees in 2 seconds is one full turn a second. The action is started once here, so
  // showLoading only has to switch visibility.
  spinner->runAction(repeatForever(rotateBy(2.0f, 720.0f)));
  loadingSpinner = addChild(std::move(spinner), kLoadingZ);

  finishInputSetup();
  return true;
}

void VideoPopup::YesMethod() {
  // Held from the first tap on, so that a second tap inside the pulse makes no second request.
  if (!videoWait.hold()) return;
  Tap_Sound();
  pressPulse(watchButton, 0.1f, ScaleX(), ScaleY(), [this] { Replace_Video(); });
}

void VideoPopup::NoMethod() {
  Tap_Sound();
  pressPulse(cancelButton, 0.1f, ScaleX(), ScaleY(),
             [] { scenes::replace(scenes::Screen::kGameOver); });
  // Runs as soon as the pulse has been started, not after it, so the counter is already 1 when the
  // callback asks for the game-over screen.
  LevelCounter = 1;
}

void VideoPopup::Replace_Video() {
  if (!videoWait.request([this] { Video_NotAvailable(); })) return;
  showLoading(true);
}

void VideoPopup::update(float /*dt*/) {
  const RewardedVideoWait::Answer answer = videoWait.poll();
  // Every other answer ends the wait, so the overlay goes away whether or not the reward was
  // earned.
  if (answer == RewardedVideoWait::Answer::kPending) return;
  showLoading(false);
  if (answer == RewardedVideoWait::Answer::kRewarded) grantSecondChance();
}

void VideoPopup::Video_NotAvailable() { showLoading(false); }

void VideoPopup::onKeyReleased(engine::KeyCode code) {
  if (code != engine::KeyCode::kBack) return;
  scenes::replace(scenes::Screen::kGameOver);
  // The replace goes through the asset wait, so the popup can outlive this call; with the keyboard
  // off, another back press does not ask for the move again.
  setKeyboardEnabled(false);
}

void VideoPopup::menuCloseCallback() { engine::Director::instance().end(); }

void VideoPopup::showLoading(bool visible) {
  loadingMenu->setVisible(visible);
  loadingSpinner->setVisible(visible);
}

void VideoPopup::grantSecondChance() { scenes::replace(scenes::Screen::kLevel); }
