#pragma once
// The fish shop: 30 fish skins in a scrolling grid of three columns. Fish 1 to 3 are always
// open; the others open by watching a rewarded video through. Tapping an open fish makes it the
// skin the play areas use. The shop is pushed over the screen that opens it and pops itself.

#include <array>
#include <memory>

#include "app/FishSkin.h"
#include "app/ScreenLayer.h"
#include "bridge/RewardedVideoWait.h"
#include "engine/key_code.h"

namespace engine {
class Menu;
class MenuItem;
class Scene;
class Sprite;
namespace ui {
class Button;
class ScrollView;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

class ShopScreen : public ScreenLayer {
 public:
  /// Number of fish skins; fish are numbered 1 to kFishCount.
  static constexpr int kFishCount = kFishSkinCount;

  /// A plain scene holding a new shop; push it over the screen that opens the shop.
  static std::unique_ptr<engine::Scene> createScene();

  ShopScreen() = default;
  ~ShopScreen() override;

  bool init() override;
  /// Touch began: the back button acts as soon as the finger comes down on it.
  bool onTouchBegan(engine::Touch& touch) override;
  /// Back key: leaves the shop.
  void onKeyReleased(engine::KeyCode code) override;
  /// Polls the rewarded video while it is awaited.
  void update(float dt) override;

  /// The touch handler of every cell widget: a tap selects an open fish or asks for the video
  /// that opens a locked one.
  void onButtonClick(engine::ui::Button* sender, engine::ui::TouchEventType type);
  /// Pops the shop (no transition): the screen underneath goes on where it was.
  void ReplaceBack();
  /// Requests the rewarded video that opens pendingFish and starts waiting for it.
  void Replace_Video();
  /// The shop's part of the give-up, 10 s after each request: hides the loading overlay.
  void Video_NotAvailable();

  int pendingFish = 0;
  engine::MenuItem* loadingBackdrop = nullptr;
  engine::Menu* loadingMenu = nullptr;
  engine::Sprite* loadingSpinner = nullptr;
  engine::Sprite* backButton = nullptr;
  int rowCount = 0;
  engine::Sprite* shopBackground = nullptr;
  engine::ui::ScrollView* fishScroll = nullptr;
  /// Indexed by fish number 1..30 (slot 0 unused).
  std::array<engine::ui::Button*, kFishCount + 1> fishButtons{};
  std::array<engine::ui::Button*, kFishCount + 1> frameButtons{};
  std::array<engine::ui::Button*, kFishCount + 1> fishOverlays{};
  engine::Sprite* selectionMarker = nullptr;
  /// The wait for the video of pendingFish; no new request while it is busy.
  RewardedVideoWait videoWait{*this};

 private:
  void writeUnlockDefaults();
  void buildGrid();
  void layOutGrid();
  void placeSelectionMarker(int fish);
  void buildLoadingOverlay();
  void showLoading(bool visible);
  void selectFish(int fish);
  /// What a video watched to the end grants: pendingFish opens and the shop is built again.
  void unlockPendingFish();
};
