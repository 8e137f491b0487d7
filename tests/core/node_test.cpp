/*
 * Checks the geometry of nodes and the life of the node tree. The first half compares bounding
 * boxes, conversions between spaces and the layer transform with values worked out by hand. The
 * second half covers child order, entering and leaving with the running scene, and removal from
 * inside a callback. Parents own their children, so the tests keep the plain pointers that
 * addChild returns.
 */
#include "engine/node.h"

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

struct BoxCase {
  const char* what;
  Vec2 anchor;
  float sx, sy, rotation;
  Rect expected;
};

TEST(NodeBoundingBox, FollowsContentScaleAnchorAndRotation) {
  // In the last case the anchor is the middle of the right side, so the unrotated box reaches from
  // -20 to 0 in x and -20 to 20 in y around it. A clockwise quarter turn maps (x, y) to (y, -x),
  // giving -20 to 20 and 0 to 20; moved to (100, 200), the corner is (80, 200) and the size 40 x
  // 20.
  const BoxCase cases[] = {
      {"centre anchor", {0.5f, 0.5f}, 1, 1, 0, Rect(90, 180, 20, 40)},
      {"lower-left anchor", {0, 0}, 1, 1, 0, Rect(100, 200, 20, 40)},
      {"non-uniform scale", {0.5f, 0.5f}, 2, 0.5f, 0, Rect(80, 190, 40, 20)},
      {"negative scale flips about the anchor", {0, 0}, -1, 1, 0, Rect(80, 200, 20, 40)},
      {"quarter turn swaps the sides", {0.5f, 0.5f}, 1, 1, 90, Rect(80, 190, 40, 20)},
      {"anchor (1,0.5) and rotation 90", {1, 0.5f}, 1, 1, 90, Rect(80, 200, 40, 20)},
  };
  for (const BoxCase& c : cases) {
    Node n;
    n.setContentSize({20, 40});
    n.setPosition({100, 200});
    n.setAnchorPoint(c.anchor);
    n.setScale(c.sx, c.sy);
    n.setRotation(c.rotation);
    const Rect b = n.getBoundingBox();
    EXPECT_NEAR(b.minX(), c.expected.minX(), 1e-3) << c.what;
    EXPECT_NEAR(b.minY(), c.expected.minY(), 1e-3) << c.what;
    EXPECT_NEAR(b.size.width, c.expected.size.width, 1e-3) << c.what;
    EXPECT_NEAR(b.size.height, c.expected.size.height, 1e-3) << c.what;
  }
}

TEST(NodeSpaces, WorldAndNodeSpaceRoundTripThroughAParentChain) {
  testing::Harness h;
  Node root;
  root.setPosition({50, 60});
  root.setScale(2, 3);
  Node* child = root.addChild(Node::create());
  child->setPosition({10, 10});
  child->setRotation(30);
  const Vec2 w = child->convertToWorldSpace({4, 5});
  const Vec2 back = child->convertToNodeSpace(w);
  EXPECT_NEAR(back.x, 4, 1e-4);
  EXPECT_NEAR(back.y, 5, 1e-4);
  // The child's origin passes through the root's scale and then its position: 50 + 2 * 10 = 70 and
  // 60 + 3 * 10 = 90.
  EXPECT_NEAR(child->convertToWorldSpace({0, 0}).x, 70, 1e-4);
  EXPECT_NEAR(child->convertToWorldSpace({0, 0}).y, 90, 1e-4);
}

TEST(Layer, ScalesAboutTheWindowCentreAndIsPlacedByItsLowerLeftCorner) {
  // The tall-screen fit moves the layer up by 113 and squeezes it to 0.78 vertically:
  // a point p ends at C + (p - C) * s + d.
  testing::Harness h;
  Layer layer;
  layer.setPosition({0, 113});
  layer.setScaleY(0.78f);
  const AffineTransform t = layer.getNodeToParentTransform();
  // The centre height does not move under the scale, so only the shift shows: 625. The top edge
  // goes to 512 + 399.36 + 113 = 1024.36.
  EXPECT_NEAR(t.apply({0, 512}).y, 512 + 113, 1e-3);
  EXPECT_NEAR(t.apply({0, 1024}).y, 512 + 0.78f * 512 + 113, 1e-3);
  EXPECT_NEAR(t.apply({100, 0}).x, 100, 1e-3);
}

TEST(NodeTree, ChildrenSortByZOrderAndKeepInsertionOrderForTies) {
  testing::Harness h;
  Node root;
  Node* a = root.addChild(Node::create(), 1);
  Node* b = root.addChild(Node::create(), 0);
  Node* c = root.addChild(Node::create(), 1);
  Node* d = root.addChild(Node::create(), -1);
  EXPECT_EQ(root.getChildren(), (std::vector<Node*>{d, b, a, c}));
  // Moving b to the front must not disturb a and c, which still tie at 1.
  b->setLocalZOrder(5);
  EXPECT_EQ(root.getChildren(), (std::vector<Node*>{d, a, c, b}));
}

TEST(NodeTree, EnterAndExitFollowTheRunningScene) {
  testing::Harness h;
  auto scene = Scene::create();
  Node* child = scene->addChild(Node::create());
  EXPECT_FALSE(child->isRunning());
  h.run(std::move(scene));
  EXPECT_TRUE(child->isRunning());
  Node* late = child->addChild(Node::create());
  EXPECT_TRUE(late->isRunning()) << "a node added to a running tree enters at once";
  // Removal takes the whole subtree out of the running state. No frame runs before the checks, so
  // both nodes can still be read.
  child->removeFromParent();
  EXPECT_FALSE(child->isRunning());
  EXPECT_FALSE(late->isRunning());
}

TEST(NodeTree, RemovedNodeLivesUntilTheEndOfTheFrame) {
  testing::Harness h;
  h.run(Scene::create());
  Node* child = h.scene()->addChild(Node::create());
  bool ranAfterRemoval = false;
  child->scheduleOnce(
      [&] {
        child->removeFromParent();
        // Still a valid object inside its own callback.
        child->setTag(7);
        ranAfterRemoval = child->getTag() == 7;
      },
      0.0f, "remove");
  h.frames(2);
  EXPECT_TRUE(ranAfterRemoval);
  EXPECT_EQ(h.scene()->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace engine
