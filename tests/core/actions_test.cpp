/*
 * Runs actions on a node in a live scene, advances a counted number of frames and checks the
 * node's state or the number of callbacks. Frames last 1/60 s, and the first one after runAction
 * counts as time zero, so an action of d seconds needs 60d + 1 frames to finish. Frame counts in
 * the tests follow from that rule, often with some slack. The easing curve is also checked
 * directly, without a scene.
 */
#include "engine/actions.h"

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/scene.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

using namespace engine::actions;

// Gives each test a fresh scene whose only child is `node`; the scene owns it. Within namespace
// engine a plain `testing` means engine::testing, which is why GoogleTest's needs the leading
// colons.
class ActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.run(Scene::create());
    node = h.scene()->addChild(Node::create());
  }
  testing::Harness h;
  Node* node = nullptr;
};

TEST(BackOut, PassesTheTargetByAboutTenPercentAndSettles) {
  const struct {
    float t, eased;
  } table[] = {{0.0f, 0.0f}, {0.5f, 1.0876975f}, {0.8f, 1.04645f}, {1.0f, 1.0f}};
  for (auto [t, eased] : table) EXPECT_NEAR(backOut(t), eased, 1e-4) << "t = " << t;
  float peak = 0;
  // The table above does not hit the highest point of the curve, so the peak is searched for in
  // steps of 0.001.
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, backOut(static_cast<float>(i) / 1000));
  EXPECT_NEAR(peak, 1.1f, 0.005f);
}

TEST_F(ActionsTest, SequenceEndsInACallAfterItsWholeDuration) {
  std::vector<std::uint64_t> calls;
  const auto start = Director::instance().getFrameCount();
  node->runAction(sequence(scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.0f), callFunc([&] {
                             calls.push_back(Director::instance().getFrameCount());
                           })));
  // Seven frames are time zero plus 6/60 s, exactly the 0.1 s of the first step. The call comes at
  // frame 1 + 0.2 * 60 = 13.
  h.frames(7);
  EXPECT_NEAR(node->getScaleX(), 0.9f, 1e-4) << "halfway: the first step is done";
  h.frames(30);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0] - start, 13u) << "the first step counts as time zero; 0.2 s later the call";
  EXPECT_FLOAT_EQ(node->getScaleX(), 1.0f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, IntervalActionsReachTheirTargets) {
  node->setOpacity(255);
  node->runAction(spawn(moveTo(0.5f, {100, 50}), rotateBy(0.5f, 90), fadeTo(0.5f, 0)));
  // 14/60 s of the 0.5 s have passed, which puts x near 46.7, within the tolerance of 4.
  h.frames(15);
  EXPECT_NEAR(node->getPositionX(), 50, 4);
  h.frames(30);
  EXPECT_EQ(node->getPosition(), Vec2(100, 50));
  EXPECT_FLOAT_EQ(node->getRotation(), 90);
  EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionsTest, EasedMoveOvershootsThenSettles) {
  node->runAction(easeBackOut(moveTo(1.0f, {100, 0})));
  float most = 0;
  for (int i = 0; i < 70; ++i) {
    h.frames(1);
    most = std::max(most, node->getPositionX());
  }
  // The eased progress peaks near 1.1 and is not clamped, so a move of 100 reaches about 110.
  EXPECT_NEAR(most, 110, 1.0);
  EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

TEST_F(ActionsTest, JumpByComesBackToTheGroundEachJump) {
  node->runAction(jumpBy(1.0f, {60, 0}, 40, 2));
  float highest = 0;
  for (int i = 0; i < 70; ++i) {
    h.frames(1);
    highest = std::max(highest, node->getPositionY());
    // The 31st frame is at 0.5 s, where the first of two equal jumps has just landed.
    if (i == 30) {
      EXPECT_NEAR(node->getPositionY(), 0, 3) << "between the two jumps";
    }
  }
  EXPECT_NEAR(highest, 40, 1);
  EXPECT_EQ(node->getPosition(), Vec2(60, 0));
}

TEST_F(ActionsTest, RepeatCountsAndMinusOneIsPracticallyForever) {
  int calls = 0;
  node->runAction(repeat(sequence(delay(0.1f), callFunc([&] { ++calls; })), 3));
  h.frames(60);
  EXPECT_EQ(calls, 3);
  calls = 0;
  // The cast turns -1 into the largest unsigned value. After 65 frames, 64/60 s have passed: the
  // tenth call was due at 1.0 s and the eleventh is due at 1.1 s.
  node->runAction(
      repeat(sequence(delay(0.1f), callFunc([&] { ++calls; })), static_cast<unsigned>(-1)));
  h.frames(65);
  EXPECT_EQ(calls, 10);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, RepeatForeverKeepsItsPeriod) {
  int calls = 0;
  node->runAction(repeatForever(sequence(delay(0.5f), callFunc([&] { ++calls; }))));
  // 300/60 s is ten periods of 0.5 s. Losing just one frame at each repeat would leave the count
  // at 9.
  h.frames(301);
  EXPECT_EQ(calls, 10);
}

TEST_F(ActionsTest, InstantActionsShowHidePlaceAndOpacity) {
  // The node starts hidden so that show has something to change. All three instant steps must
  // finish within one frame.
  node->setVisible(false);
  node->runAction(sequence(show(), place({3, 4}), actions::setOpacity(7)));
  h.frames(1);
  EXPECT_TRUE(node->isVisible());
  EXPECT_EQ(node->getPosition(), Vec2(3, 4));
  EXPECT_EQ(node->getOpacity(), 7);
  node->runAction(hide());
  h.frames(1);
  EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionsTest, StopAllActionsFromInsideACallStopsTheRest) {
  bool laterStepRan = false;
  // The sequence is stopped while it is itself being stepped, so the engine must cope with losing
  // the action it is running. The second action checks that the node's other actions stop too.
  node->runAction(sequence(callFunc([&] { node->stopAllActions(); }), delay(0.1f),
                           callFunc([&] { laterStepRan = true; })));
  node->runAction(sequence(delay(0.05f), callFunc([&] { laterStepRan = true; })));
  h.frames(30);
  EXPECT_FALSE(laterStepRan);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RemoveSelfAndActionsDieWithTheirNode) {
  Node* doomed = h.scene()->addChild(Node::create());
  bool otherRan = false;
  doomed->runAction(sequence(delay(0.1f), removeSelf()));
  doomed->runAction(sequence(delay(0.5f), callFunc([&] { otherRan = true; })));
  // One second is past the 0.5 s call, so it would have fired had it survived. `doomed` must not
  // be used after this; the one child left is `node`.
  h.frames(60);
  EXPECT_EQ(h.scene()->getChildrenCount(), 1u);
  EXPECT_FALSE(otherRan) << "the node's other actions died with it";
}

}  // namespace
}  // namespace engine
