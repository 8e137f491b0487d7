#include "screens/ShopScreen.h"

#include <cstdio>
#include <string>

#include "app/FishSkin.h"
#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "engine/actions.h"
#include "engine/debug_log.h"
#include "engine/director.h"
#include "engine/menu.h"
#include "engine/menu_item.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_scroll_view.h"
#include "screens/ShopUnlocks.h"

namespace {

constexpr int kAlwaysOpenFish = 3;
constexpr int kColumns = 3;
constexpr float kRowGap = 10.0f;
// The visible area's height and its bottom edge (design units): its top edge, at 890, stays
// below the "FISH SHOP" title, and the view clips the cells it scrolls there.
constexpr float kGridHeight = 850.0f;
constexpr float kGridBottom = 40.0f;
constexpr float kColumnGap = 30.0f;
constexpr std::uint8_t kBackdropOpacity = 180;

engine::SettingsStore& store() { return engine::Director::instance().settings(); }

std::string numbered(const char* pattern, int n) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

// The cell pictures serve as normal and pressed image alike.
std::unique_ptr<engine::ui::Button> cellButton(const std::string& picture) {
  return engine::ui::Button::create(picture, picture);
}

}  // namespace

std::unique_ptr<engine::Scene> ShopScreen::createScene() {
  return ScreenLayer::buildScene<ShopScreen>(engine::Scene::create());
}

ShopScreen::~ShopScreen() = default;

bool ShopScreen::init() {
  writeUnlockDefaults();

  auto background = engine::Sprite::create("Shop_BG.png");
  background->setPosition(layout::centre());
  layout::setNormalScale(background.get());
  shopBackground = addChild(std::move(background));

  buildGrid();
  layOutGrid();
  // The mark follows the saved choice from the first opening after a launch on, whether or not
  // a play area has read it yet.
  whichFishSelect = savedFishSkin();
  placeSelectionMarker(whichFishSelect);

  auto back = engine::Sprite::create("Shop_BackButton.png");
  back->setPosition(layout::design(45, 940));
  layout::setButtonScale(back.get());
  backButton = addChild(std::move(back));

  buildLoadingOverlay();
  finishInputSetup();
  return true;
}

void ShopScreen::writeUnlockDefaults() {
  if (!store().getBool(SavedKey::kFirstOpenShop)) {
    store().setBool(SavedKey::kFirstOpenShop, true);
    store().flush();
    for (int n = 1; n <= kFishCount; ++n) shop::setFishOpen(n, false);
  }
  for (int n = 1; n <= kAlwaysOpenFish; ++n) shop::setFishOpen(n, true);
}

void ShopScreen::buildGrid() {
  auto scroll = engine::ui::ScrollView::create();
  scroll->setDirection(engine::ui::ScrollDirection::kVertical);
  scroll->setScale((ScaleX() + ScaleY()) / 2);
  scroll->setBounceEnabled(true);
  scroll->setTouchEnabled(true);
  scroll->setScrollBarEnabled(true);
  scroll->setScrollBarOpacity(0);
  fishScroll = addChild(std::move(scroll));

  const auto handler = [this](engine::ui::Button* sender, engine::ui::TouchEventType type) {
    onButtonClick(sender, type);
  };
  for (int n = 1; n <= kFishCount; ++n) {
    const bool open = shop::isFishOpen(n);
    auto add = [&](std::unique_ptr<engine::ui::Button> cell) {
      layout::setButtonScale(cell.get());
      cell->setTag(n);
      cell->addTouchEventListener(handler);
      return fishScroll->addContent(std::move(cell));
    };
    fishButtons[n] =
        add(cellButton(numbered(open ? "SS_FishScroll_%d.png" : "SS_FishScroll_Ads_%d.png", n)));
    frameButtons[n] = add(cellButton(open ? "ScrollButton.png" : "ScrollButtonAds.png"));
    fishOverlays[n] = add(cellButton(numbered("SS_FishScroll_%d.png", n)));
    fishOverlays[n]->setVisible(open);
    if (n % kColumns == 0) ++rowCount;
  }
}

void ShopScreen::layOutGrid() {
  const engine::Size cell = frameButtons[1]->getContentSize();
  const float w = cell.width;
  const float h = cell.height;
  // As wide as its three columns and centred in the window.
  const float gridWidth = kColumns * w + (kColumns - 1) * kColumnGap * ScaleX();
  fishScroll->setContentSize({gridWidth, kGridHeight});
  fishScroll->setPosition(layout::centre().x - gridWidth / 2 * fishScroll->getScaleX(),
                          kGridBottom * ScaleY());
  // Exactly as high as the rows: the last row ends the scroll, with no blank rows below it.
  const auto rows = static_cast<float>(rowCount);
  fishScroll->setInnerContainerSize({gridWidth, h * rows + kRowGap * rows});

  // Whole units, cut towards zero, as the grid has always been laid out.
  int x = static_cast<int>(w * 0.5f);
  int y = static_cast<int>(h * rows + (kRowGap * rows - 100));
  for (int n = 1; n <= kFishCount; ++n) {
    const engine::Vec2 at(static_cast<float>(x) * ScaleX(), static_cast<float>(y) * ScaleY());
    fishButtons[n]->setPosition(at);
    frameButtons[n]->setPosition(at);
    fishOverlays[n]->setPosition(at);
    if (n % kColumns != 0) {
      const float wn = frameButtons[n]->getContentSize().width;
      x = static_cast<int>(static_cast<float>(x) + kColumnGap * ScaleX() + wn);
    } else {
      x = static_cast<int>(w * 0.5f - 2);
      y = static_cast<int>(static_cast<float>(y) - (kRowGap * ScaleY() + h));
    }
  }
}

void ShopScreen::placeSelectionMarker(int fish) {
  engine::ui::Button* frame = frameButtons[fish];
  auto marker = engine::Sprite::create("ScrollButtonSelected.png");
  const engine::Size s = frame->getContentSize();
  marker->setPosition(s.width / 2, s.height / 2);
  selectionMarker = frame->addChild(std::move(marker));
}

void ShopScreen::buildLoadingOverlay() {
  using namespace engine::actions;
  auto backdrop = engine::MenuItemImage::create("Loading_BG_2.png", "Loading_BG_2.png");
  layout::setNormalScale(backdrop.get());
  backdrop->setOpacity(kBackdropOpacity);
  loadingBackdrop = backdrop.get();
  auto menu = engine::Menu::create(std::move(backdrop));
  menu->setPosition(layout::centre());
  loadingMenu = addChild(std::move(menu));
  loadingMenu->setVisible(false);

  auto spinner = engine::Sprite::create("LF_loading.png");
  spinner->setPosition(layout::design(384, 512));
  layout::setNormalScale(spinner.get());
  loadingSpinner = addChild(std::move(spinner));
  loadingSpinner->setVisible(false);
  loadingSpinner->runAction(repeatForever(rotateBy(2.0f, 720.0f)));
}

void ShopScreen::showLoading(bool visible) {
  loadingMenu->setVisible(visible);
  loadingSpinner->setVisible(visible);
}

bool ShopScreen::onTouchBegan(engine::Touch& touch) {
  storeTouchPoint(touch);
  if (isHit(backButton)) ReplaceBack();
  return true;
}

void ShopScreen::onKeyReleased(engine::KeyCode code) {
  if (code != engine::KeyCode::kBack) return;
  ReplaceBack();
  setKeyboardEnabled(false);
}

void ShopScreen::ReplaceBack() { engine::Director::instance().popScene(); }

void ShopScreen::onButtonClick(engine::ui::Button* sender, engine::ui::TouchEventType type) {
  if (type != engine::ui::TouchEventType::kEnded) return;
  engine::debugLog("ShopScreen", "Button clicked ENDED");
  const int fish = sender->getTag() % 100;
  if (shop::isFishOpen(fish)) {
    selectFish(fish);
  } else if (!videoWait.isBusy()) {
    // One video at a time, and the fish it opens is the one first tapped.
    pendingFish = fish;
    Replace_Video();
  }
}

void ShopScreen::selectFish(int fish) {
  Tap_Sound();
  whichFishSelect = fish;
  // The old mark goes at the next frame; the new one is on its frame at once.
  selectionMarker->runAction(engine::actions::removeSelf());
  placeSelectionMarker(fish);
  store().setInt(SavedKey::kWhichFishSelected, fish);
  store().flush();
}
