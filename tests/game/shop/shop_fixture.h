#pragma once
// The fish shop pushed over a plain screen, as the menu or a play area would push it, with a
// recording ads plug-in, the services bridge's listener registered and the game's globals at
// their launch values.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/geometry.h"
#include "engine/recording_ads_plugin.h"
#include "engine/testing/harness.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
class ShopScreen;

namespace shop_test {

/// The centre of `node`'s box in world space (= design coordinates): where a finger taps it.
engine::Vec2 centreOf(const engine::Node* node);
/// The saved key of fish `n`.
std::string openKey(int n);

class ShopTest : public ::testing::Test {
 protected:
  ShopTest();
  ~ShopTest() override;

  /// Pushes a new shop over the screen underneath and runs the frame that shows it; the shop
  /// is then 0 s old. Returns it.
  ShopScreen* openShop();
  /// Runs frames until the shop opened last is `seconds` old.
  void until(double seconds);
  /// The shop in the running scene (nullptr when none).
  ShopScreen* runningShop() const;
  /// Taps the centre of `node`.
  void tapNode(const engine::Node* node) { h.tap(centreOf(node)); }
  /// Scrolls the grid so that fish `n`'s row is in view (by dragging it, as a player would).
  void bringIntoView(int n);
  /// Taps of "tap button.mp3" so far.
  std::size_t taps();

  engine::testing::Harness h;
  engine::RecordingAdsPlugin& ads;
  engine::AdsListener* listener = nullptr;
  engine::Scene* underneath = nullptr;
  ShopScreen* shop = nullptr;
  double openedAt = 0;
};

}  // namespace shop_test
