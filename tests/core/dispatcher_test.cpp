/*
 * Checks who hears touches and the back key, and in which order. A recorder hangs touch listeners
 * on nodes and writes each callback into one list of strings, so a test compares a whole sequence
 * at once. The fixture runs a scene with two overlapping layers, and the harness feeds the input
 * through the director's dispatcher.
 */
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

struct Recorder {
  std::vector<std::string> events;
  // Ownership of the listener goes to the dispatcher and the caller gets a plain pointer. The
  // callbacks hold this recorder's address, so it must stay in place while they can still be
  // called.
  TouchListener* listen(Node* node, const std::string& name, bool claim, bool swallow = false) {
    auto l = std::make_unique<TouchListener>();
    l->swallowTouches = swallow;
    l->onTouchBegan = [this, name, claim](Touch&) {
      events.push_back(name + ":began");
      return claim;
    };
    l->onTouchMoved = [this, name](Touch&) { events.push_back(name + ":moved"); };
    l->onTouchEnded = [this, name](Touch& t) {
      events.push_back(name + ":ended");
      lastEnd = t.getLocation();
    };
    return Director::instance().dispatcher().addTouchListener(std::move(l), node);
  }
  Vec2 lastEnd;
};

class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.run(Scene::create());
    // The scene owns both layers. Their z-orders, 0 and 1, decide which is in front, not the order
    // in which a test adds listeners.
    back = h.scene()->addChild(Layer::create(), 0);
    front = h.scene()->addChild(Layer::create(), 1);
  }
  testing::Harness h;
  Layer* back = nullptr;
  Layer* front = nullptr;
  Recorder rec;
};

// The back listener is added first yet hears second. The front one returns false from its began
// callback, so it gets neither the move nor the end.
TEST_F(DispatcherTest, FrontMostListenerHearsFirstAndOnlyClaimersGetMovesAndEnds) {
  rec.listen(back, "back", true);
  rec.listen(front, "front", false);
  h.drag({{10, 10}, {20, 20}});
  EXPECT_EQ(rec.events,
            (std::vector<std::string>{"front:began", "back:began", "back:moved", "back:ended"}));
}

TEST_F(DispatcherTest, ASwallowingClaimHidesTheTouchFromListenersBehind) {
  rec.listen(back, "back", true);
  rec.listen(front, "front", true, /*swallow=*/true);
  h.tap({10, 10});
  EXPECT_EQ(rec.events, (std::vector<std::string>{"front:began", "front:ended"}));
}

TEST_F(DispatcherTest, SwitchedOffNothingArrivesAndTheLockLiftsCleanly) {
  rec.listen(back, "back", true);
  Director::instance().dispatcher().setEnabled(false);
  h.tap({10, 10});
  h.pressBack();
  EXPECT_TRUE(rec.events.empty());
  Director::instance().dispatcher().setEnabled(true);
  h.tap({10, 10});
  EXPECT_EQ(rec.events, (std::vector<std::string>{"back:began", "back:ended"}));
}

TEST_F(DispatcherTest, ListenersOfANodeLeaveWithIt) {
  // The front listener claims without swallowing, so if it had outlived its node its events would
  // show up beside those of the back one.
  rec.listen(front, "front", true);
  rec.listen(back, "back", true);
  front->removeFromParent();
  h.tap({10, 10});
  EXPECT_EQ(rec.events, (std::vector<std::string>{"back:began", "back:ended"}));
}

TEST_F(DispatcherTest, KeyHandlingOfALayerCanBeSwitchedOnAndOff) {
  struct KeyLayer : Layer {
    int backs = 0;
    void onKeyReleased(KeyCode code) override {
      if (code == KeyCode::kBack) ++backs;
    }
  };
  auto* layer = h.scene()->addChild(std::make_unique<KeyLayer>());
  h.pressBack();
  EXPECT_EQ(layer->backs, 0) << "off until switched on";
  layer->setKeyboardEnabled(true);
  h.pressBack();
  EXPECT_EQ(layer->backs, 1);
  layer->setKeyboardEnabled(false);
  h.pressBack();
  EXPECT_EQ(layer->backs, 1);
}

TEST(DispatcherView, TouchesInAStretchedWindowArriveInDesignCoordinates) {
  testing::HarnessOptions options;
  options.window = {300, 500};
  testing::Harness h(options);
  h.run(Scene::create());
  Recorder rec;
  rec.listen(h.scene(), "scene", true);
  // Platform coordinates: origin top-left, pixels of the 300 x 500 window.
  Director::instance().queueTouchBegan(0, {150, 125});
  Director::instance().queueTouchEnded(0, {150, 125});
  h.frames(1);
  // Each axis scales by itself and y turns over: 150 of 300 pixels is half of 768, so 384; 125
  // down from the top of 500 is three quarters up 1024, so 768.
  EXPECT_NEAR(rec.lastEnd.x, 384, 1e-3);
  EXPECT_NEAR(rec.lastEnd.y, 768, 1e-3);
}

}  // namespace
}  // namespace engine
