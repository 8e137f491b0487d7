#include "shop_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "bridge/ObjClass.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/recording_audio_engine.h"
#include "engine/scene.h"
#include "engine/ui_button.h"
#include "engine/ui_scroll_view.h"
#include "screens/ShopScreen.h"

namespace shop_test {

namespace {

engine::RecordingAdsPlugin& installRecordingAds() {
  auto plugin = std::make_unique<engine::RecordingAdsPlugin>();
  engine::RecordingAdsPlugin& ref = *plugin;
  engine::setAdsPlugin(std::move(plugin));
  return ref;
}

// The globals the shop reads or writes, at the values launch leaves them with.
void resetGameGlobals() {
  whichFishSelect = 1;
  Scale_XY = 0.75f;
  isVideoFlag = 0;
  isVideoRunning = false;
}

}  // namespace

engine::Vec2 centreOf(const engine::Node* node) {
  const engine::Size s = node->getContentSize();
  return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

std::string openKey(int n) { return "Fishopen_" + std::to_string(n); }

ShopTest::ShopTest() : ads(installRecordingAds()) {
  resetGameGlobals();
  ObjClass::ShowBannerAds();  // the main menu does this each time it is built
  listener = ads.listener();
  auto scene = engine::Scene::create();
  underneath = scene.get();
  h.run(std::move(scene));
}

ShopTest::~ShopTest() = default;

ShopScreen* ShopTest::openShop() {
  engine::Director::instance().pushScene(ShopScreen::createScene());
  h.frames(1);
  shop = runningShop();
  openedAt = h.gameTime();
  return shop;
}

void ShopTest::until(double seconds) {
  while (h.gameTime() < openedAt + seconds - 1e-9) h.frames(1);
}

ShopScreen* ShopTest::runningShop() const { return h.findFirst<ShopScreen>(); }

void ShopTest::bringIntoView(int n) {
  // Drags of at most 500 units, each starting inside the visible area, until the whole cell
  // is in view (the visible area runs from y = 40 to 890; a cell is 180 high).
  const engine::Vec2 middle = centreOf(shop->fishScroll);
  for (int tries = 0; tries < 10; ++tries) {
    const float y = centreOf(shop->frameButtons[n]).y;
    if (y > 150.0f && y < 780.0f) return;
    const float by = std::clamp(middle.y - y, -500.0f, 500.0f);
    const engine::Vec2 start(middle.x, by > 0 ? 60.0f : 870.0f);
    std::vector<engine::Vec2> path;
    constexpr int kSteps = 25;
    for (int i = 0; i <= kSteps; ++i)
      path.push_back(start + engine::Vec2(0, by * static_cast<float>(i) / kSteps));
    h.drag(path);
    // A drag past an end springs back; wait it out.
    h.seconds(engine::ui::ScrollView::kBounceSeconds + 0.05);
  }
}

std::size_t ShopTest::taps() { return h.audio().countEffects("tap button.mp3"); }

}  // namespace shop_test
