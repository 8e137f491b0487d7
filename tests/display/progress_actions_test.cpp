/*
 * Runs progress actions on nodes in a live scene and samples the percentage at chosen times. The
 * harness advances the time, so a value read midway is checked with a tolerance and the end value
 * exactly.
 */
#include "engine/progress_actions.h"

#include <gtest/gtest.h>

#include "display_fixture.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace display_test {
namespace {

using namespace engine;

class ProgressActionsTest : public DisplayTest {
 protected:
  // The scene takes ownership of the timer and the harness takes the scene, so the returned
  // pointer is only borrowed. A blank sprite is enough because nothing is drawn here.
  ProgressTimer* runTimer() {
    auto scene = Scene::create();
    auto* t = scene->addChild(ProgressTimer::create(std::make_unique<Sprite>()));
    harness->run(std::move(scene));
    return t;
  }
};

TEST_F(ProgressActionsTest, FromToFillsOverItsDurationThenTheSequenceGoesOn) {
  ProgressTimer* dial = runTimer();
  bool completed = false;
  dial->runAction(actions::sequence(actions::progressFromTo(8.0f, 0, 100),
                                    actions::callFunc([&] { completed = true; })));
  harness->seconds(4.0);
  // Halfway through 8 s the value is about 50. It rises 12.5 a second, so the tolerance of 1
  // allows 0.08 s of frame timing.
  EXPECT_NEAR(dial->getPercentage(), 50.0f, 1.0f);
  EXPECT_FALSE(completed);
  harness->seconds(4.1);
  EXPECT_EQ(dial->getPercentage(), 100.0f);
  EXPECT_TRUE(completed);
}

TEST_F(ProgressActionsTest, ToStartsFromTheCurrentPercentageAndStopsWhereItIs) {
  ProgressTimer* bar = runTimer();
  bar->setPercentage(40);
  bar->runAction(actions::progressTo(1.0f, 90));
  harness->seconds(0.5);
  // From 40 to 90 in 1 s, half the time gives 40 + 25 = 65. A start from 0 would give 45.
  EXPECT_NEAR(bar->getPercentage(), 65.0f, 1.5f);
  bar->stopAllActions();
  const float stoppedAt = bar->getPercentage();
  harness->seconds(1.0);
  EXPECT_EQ(bar->getPercentage(), stoppedAt);
}

TEST_F(ProgressActionsTest, OnAnotherKindOfNodeItJustTakesItsTime) {
  auto scene = Scene::create();
  Node* plain = scene->addChild(Node::create());
  harness->run(std::move(scene));
  plain->runAction(actions::progressFromTo(0.5f, 0, 100));
  harness->seconds(1.0);
  // A plain node has no percentage to set, yet the action must still run out and be released, or a
  // sequence containing it would never go on.
  EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace display_test
