// The application's foreground: every reason that hides it (window, platform screen) goes
// through one path, the application hears each move once, and while it is in the background
// game time stands still but a platform overlay over it still plays and takes its input.

#include "engine/lifecycle.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/layer.h"
#include "engine/platform_overlay.h"
#include "engine/scene.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

// Stops and starts the animation as a game's application does.
class StoppingApp final : public Application {
 public:
  explicit StoppingApp(std::vector<std::string>& calls) : calls_(calls) {}
  bool finishLaunching() override { return true; }
  void enterBackground() override {
    calls_.push_back("background");
    Director::instance().stopAnimation();
  }
  void enterForeground() override {
    calls_.push_back("foreground");
    Director::instance().startAnimation();
  }

 private:
  std::vector<std::string>& calls_;
};

// A screen over the game that counts its own time and takes the touches in its left half.
class HalfScreen final : public PlatformOverlay {
 public:
  bool isActive() const override { return showing; }
  void update(float dt) override { played += dt; }
  void draw(Renderer&, Size) override {}
  bool handleTouch(TouchPhase phase, Vec2 world) override {
    if (world.x >= 384) return false;
    if (phase == TouchPhase::kEnded) ++taps;
    return true;
  }
  bool showing = false;
  float played = 0;
  int taps = 0;
};

class LifecycleTest : public ::testing::Test {
 protected:
  LifecycleTest() {
    h.launch(std::make_unique<StoppingApp>(calls));
    auto scene = Scene::create();
    auto layer = std::make_unique<Layer>();
    layer->schedule([this] { ++ticks; }, 0.0f, "tick");
    auto listener = std::make_unique<TouchListener>();
    listener->onTouchBegan = [this](Touch&) {
      heard.push_back("began");
      return true;
    };
    listener->onTouchEnded = [this](Touch&) { heard.push_back("ended"); };
    listener->onTouchCancelled = [this](Touch&) { heard.push_back("cancelled"); };
    Director::instance().dispatcher().addTouchListener(std::move(listener), layer.get());
    scene->addChild(std::move(layer));
    h.run(std::move(scene));
    Director::instance().addOverlay(&screen);
  }
  Lifecycle& lifecycle() { return Director::instance().lifecycle(); }

  std::vector<std::string> calls;
  testing::Harness h;
  HalfScreen screen;
  int ticks = 0;
  std::vector<std::string> heard;
};

TEST_F(LifecycleTest, EachReasonHidesTheGameAndTheApplicationHearsOnlyTheFirstAndTheLast) {
  struct Step {
    HiddenBy reason;
    bool hidden;
    std::vector<std::string> calls;  // all so far
  };
  const Step steps[] = {
      {HiddenBy::kPlatformScreen, true, {"background"}},
      {HiddenBy::kWindow, true, {"background"}},
      {HiddenBy::kPlatformScreen, false, {"background"}},  // the window still hides it
      {HiddenBy::kWindow, false, {"background", "foreground"}},
      {HiddenBy::kWindow, false, {"background", "foreground"}},  // no change, no call
  };
  for (const Step& step : steps) {
    lifecycle().setHidden(step.reason, step.hidden);
    EXPECT_EQ(calls, step.calls);
    EXPECT_EQ(Director::instance().isAnimating(), lifecycle().isInForeground());
  }
}

TEST_F(LifecycleTest, HiddenTheGameStandsStillWhileTheOverlayPlaysAndTakesItsInput) {
  h.touchDown({600, 500});  // the game's touch, open when the screen comes
  const int ticksBefore = ticks;
  const double timeBefore = h.gameTime();
  screen.showing = true;
  lifecycle().setHidden(HiddenBy::kPlatformScreen, true);

  h.seconds(1.0);
  h.touchUp({600, 500});  // not the overlay's: it waits for the game
  h.tap({100, 500});      // the overlay's
  EXPECT_EQ(ticks, ticksBefore);
  EXPECT_EQ(h.gameTime(), timeBefore);
  EXPECT_NEAR(screen.played, 1.0 + 3.0 / 60, 1e-4);
  EXPECT_EQ(screen.taps, 1);
  EXPECT_EQ(heard, std::vector<std::string>{"began"});

  screen.showing = false;
  lifecycle().setHidden(HiddenBy::kPlatformScreen, false);
  h.frames(1);
  EXPECT_EQ(ticks, ticksBefore + 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(LifecycleTest, AGameTouchThatMovesOntoTheOverlayIsCancelledWhenTheGameRunsAgain) {
  h.touchDown({600, 500});
  screen.showing = true;
  lifecycle().setHidden(HiddenBy::kPlatformScreen, true);
  h.touchMove({100, 500});
  h.touchUp({100, 500});
  EXPECT_EQ(heard, std::vector<std::string>{"began"});
  screen.showing = false;
  lifecycle().setHidden(HiddenBy::kPlatformScreen, false);
  h.frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"began", "cancelled"}));
}

TEST_F(LifecycleTest, WithNothingShowingAStoppedGameRunsNothingAndAdvanceUntilStillEnds) {
  lifecycle().setHidden(HiddenBy::kWindow, true);
  EXPECT_FALSE(h.advanceUntil([] { return false; }, 0.5));
  EXPECT_EQ(h.gameTime(), 0.0);
  EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace engine
