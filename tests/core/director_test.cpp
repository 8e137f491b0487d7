/*
 * Checks how the director replaces, pushes and pops scenes, and that a seed fixes its random
 * numbers. The tests give a scene to the harness, ask the singleton director for a change, step
 * whole frames and then look at the result. One helper layer keeps replacing its own scene, and
 * one renderer reads the alpha of the fade.
 */
#include "engine/director.h"

#include <gtest/gtest.h>

#include "engine/layer.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

// A layer that replaces its own scene from inside one of its timers, the way every screen
// of the game moves on.
class SelfReplacing : public Layer {
 public:
  static std::unique_ptr<Scene> createScene(int* built) {
    auto scene = Scene::create();
    auto layer = std::make_unique<SelfReplacing>();
    layer->built_ = built;
    ++*built;
    // moveOn passes the counter on to the next scene, so it is set before this timer can fire;
    // that chain keeps one count across all the scenes.
    layer->scheduleOnce(&SelfReplacing::moveOn, 0.1f);
    scene->addChild(std::move(layer));
    return scene;
  }
  void moveOn() {
    Director::instance().replaceScene(createScene(built_), Transition::fade(0.5f));
    // Still alive and usable after asking for the change.
    setTag(42);
    touched_ = getTag();
  }

 private:
  int* built_ = nullptr;
  int touched_ = 0;
};

TEST(Director, ASceneReplacedFromItsOwnTimerStaysAliveUntilTheFrameEnds) {
  testing::Harness h;
  int built = 0;
  h.run(SelfReplacing::createScene(&built));
  h.seconds(3.0);
  // Even at a full 0.1 s wait plus 0.5 s fade per scene, four replacements take 2.4 s; with the
  // first scene that makes five within the 3 s.
  EXPECT_GE(built, 5) << "each scene replaced the one before, again and again";
  EXPECT_EQ(Director::instance().sceneStackSize(), 1u);
}

// Remembers the alpha of the full-window black quad the director draws for a fade.
class FadeProbe : public Renderer {
 public:
  // Resetting here makes -1 mean that no matching quad came in this frame, so an earlier alpha
  // cannot linger.
  void beginFrame(Size) override { blackAlpha = -1; }
  void drawTriangles(const Picture* picture, std::span<const Vertex> v, BlendMode) override {
    if (!picture && !v.empty() && v[0].color.r == 0) blackAlpha = v[0].color.a;
  }
  void endFrame() override {}
  int blackAlpha = -1;
};

TEST(Director, FadeGoesThroughBlackAtItsMidpointAndNewSceneRunsDuringIt) {
  testing::Harness h;
  FadeProbe probe;
  h.setRenderer(&probe);
  h.run(Scene::create());
  auto next = Scene::create();
  Scene* nextRaw = next.get();
  Director::instance().replaceScene(std::move(next), Transition::fade(0.5f));
  h.frames(1);
  EXPECT_EQ(Director::instance().getRunningScene(), nextRaw);
  EXPECT_TRUE(Director::instance().isInTransition());
  h.frames(14);  // 0.25 s into the fade
  EXPECT_EQ(probe.blackAlpha, 255);
  // 1 + 14 + 15 = 30 frames, the whole 0.5 s.
  h.frames(15);
  EXPECT_FALSE(Director::instance().isInTransition());
  h.frames(1);
  EXPECT_EQ(probe.blackAlpha, -1) << "no black quad once the fade is over";
}

TEST(Director, PushAndPopKeepTheSceneUnderneath) {
  testing::Harness h;
  h.run(Scene::create());
  Scene* menu = h.scene();
  Director::instance().pushScene(Scene::create());
  h.frames(1);
  EXPECT_NE(h.scene(), menu);
  EXPECT_FALSE(menu->isRunning());
  Director::instance().popScene();
  h.frames(1);
  EXPECT_EQ(h.scene(), menu);
  EXPECT_TRUE(menu->isRunning());
}

TEST(Director, SameSeedSameRandomNumbers) {
  std::vector<unsigned> first, second;
  // Each pass has its own harness, so the second sequence starts again from the seed.
  for (auto* out : {&first, &second}) {
    testing::HarnessOptions options;
    options.seed = 1234;
    testing::Harness h(options);
    for (int i = 0; i < 5; ++i)
      out->push_back(static_cast<unsigned>(Director::instance().random()()));
  }
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace engine
