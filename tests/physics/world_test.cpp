// Bodies and nodes moving together: falling, resting, following the node, parent space.

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics_joint_spring.h"
#include "engine/physics_shape.h"
#include "engine/renderer.h"
#include "physics_test_scene.h"

namespace engine {
namespace {

using testing::PhysicsTestScene;

TEST(PhysicsWorld, BallFallsUnderGravityAndRestsOnStaticGround) {
  PhysicsTestScene t;
  t.addGround(0.0f);
  Node* ball = t.add(PhysicsBody::createCircle(10.0f), {0.0f, 200.0f});

  // Free fall first: y = 200 - g t^2 / 2 after a quarter second, before it reaches the ground.
  t.frames(15);
  EXPECT_NEAR(ball->getPositionY(), 200.0f - 0.5f * 300.0f * 0.25f * 0.25f, 1.0f);

  t.seconds(4.0);
  EXPECT_NEAR(ball->getPositionY(), 10.0f, 0.5f);  // radius above the ground's top
  EXPECT_NEAR(ball->getPositionX(), 0.0f, 0.01f);
  EXPECT_LT(physicsBodyOf(ball)->getVelocity().length(), 1.0f);
  EXPECT_EQ(ball->getPosition(), physicsBodyOf(ball)->getPosition());
}

TEST(PhysicsWorld, MovingANodeMovesItsBodyAndAStaticBodyCarriesWhatRestsOnIt) {
  PhysicsTestScene t;
  Node* ground = t.addGround(0.0f, 100.0f);
  Node* ball = t.add(PhysicsBody::createCircle(10.0f), {0.0f, 10.0f});
  t.seconds(1.0);
  ASSERT_NEAR(ball->getPositionY(), 10.0f, 0.5f);

  // The ground is moved out from under the ball: without a reindexed static shape the ball
  // would keep resting on the old place.
  ground->setPosition(500.0f, -10.0f);
  EXPECT_EQ(physicsBodyOf(ground)->getPosition(), Vec2(500.0f, -10.0f));
  t.seconds(0.5);
  EXPECT_LT(ball->getPositionY(), -20.0f);

  ball->setPosition(500.0f, 100.0f);
  ball->setRotation(30.0f);
  EXPECT_EQ(physicsBodyOf(ball)->getPosition(), Vec2(500.0f, 100.0f));
  EXPECT_NEAR(physicsBodyOf(ball)->getRotation(), 30.0f, 1e-4f);
  t.seconds(2.0);
  EXPECT_NEAR(ball->getPositionY(), 10.0f, 0.5f);
}

TEST(PhysicsWorld, RotationIsWrittenBackClockwiseInDegrees) {
  PhysicsTestScene t;
  const Vec2 slope[] = {{-300.0f, 300.0f}, {300.0f, 0.0f}};
  t.add(PhysicsBody::createEdgeChain(slope, 2.0f), {});
  Node* ball = t.add(PhysicsBody::createCircle(10.0f), {-250.0f, 290.0f});
  t.seconds(1.0);
  // Rolling down to the right turns a wheel clockwise: the node's rotation grows.
  EXPECT_GT(ball->getPositionX(), -230.0f);
  EXPECT_GT(ball->getRotation(), 90.0f);
  EXPECT_FLOAT_EQ(ball->getRotation(), physicsBodyOf(ball)->getRotation());
}

TEST(PhysicsWorld, BodiesOfANodeOutsideARunningPhysicsSceneAreNotSimulated) {
  PhysicsTestScene t;
  auto loose = Node::create();
  loose->setPosition(0.0f, 100.0f);
  loose->setBody(PhysicsBody::createCircle(10.0f));
  Node* held = loose.get();
  t.frames(30);
  EXPECT_EQ(held->getPositionY(), 100.0f);
  EXPECT_EQ(physicsBodyOf(held)->getWorld(), nullptr);

  Node* added = t.layer->addChild(std::move(loose));
  EXPECT_EQ(physicsBodyOf(added)->getWorld(), t.world);
  t.frames(30);
  EXPECT_LT(added->getPositionY(), 100.0f);

  // Leaving the scene leaves the world; the body stays on the node and stops.
  std::unique_ptr<Node> taken = t.layer->releaseChild(added);
  EXPECT_EQ(physicsBodyOf(taken.get())->getWorld(), nullptr);
  EXPECT_TRUE(t.world->getBodies().empty());
  const float y = taken->getPositionY();
  t.frames(30);
  EXPECT_EQ(taken->getPositionY(), y);
}

// A scene pushed under stands still and, popped again, goes on to the bit as if it had never
// left: its bodies stay in its world with their contacts. Only a node taken out of it leaves.
TEST(PhysicsWorld, AScenePushedUnderGoesOnAsIfItHadNeverLeft) {
  Director& director = Director::instance();
  const auto play = [&director](bool pushedUnder) {
    PhysicsTestScene t;
    t.addGround(0.0f);
    for (int i = 0; i < 4; ++i) {
      t.add(PhysicsBody::createBox({30.0f, 30.0f}),
            {4.0f * static_cast<float>(i), 20.0f + 32.0f * static_cast<float>(i)});
    }
    t.frames(40);
    if (pushedUnder) director.pushScene(Scene::create());
    t.frames(1);  // a push takes effect at the end of this frame
    if (pushedUnder) {
      t.frames(30);
      director.popScene();
      t.frames(1);
    }
    t.frames(60);
    std::vector<Vec2> out;
    for (const PhysicsBody* b : t.world->getBodies()) out.push_back(b->getPosition());
    EXPECT_EQ(t.world->getBodies().size(), 5u);
    if (pushedUnder) {
      director.pushScene(Scene::create());
      t.frames(1);
      std::unique_ptr<Node> taken = t.layer->releaseChild(t.layer->getChildren().back());
      EXPECT_EQ(physicsBodyOf(taken.get())->getWorld(), nullptr);
      EXPECT_EQ(t.world->getBodies().size(), 4u);
    }
    return out;
  };
  const std::vector<Vec2> straight = play(false);
  const std::vector<Vec2> interrupted = play(true);
  ASSERT_EQ(straight.size(), interrupted.size());
  for (std::size_t i = 0; i < straight.size(); ++i) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(straight[i]),
              std::bit_cast<std::uint64_t>(interrupted[i]))
        << "body " << i;
  }
}

// The play area is a scaled, offset layer: the simulation stays in layer units.
TEST(PhysicsWorld, SimulationRunsInTheLayerSpaceWhateverTheLayerTransform) {
  float restingY[2];
  for (int scaled = 0; scaled < 2; ++scaled) {
    PhysicsTestScene t;
    if (scaled) {
      t.layer->setScale(0.5f);
      t.layer->setPosition(100.0f, 300.0f);
    }
    t.addGround(0.0f);
    Node* ball = t.add(PhysicsBody::createCircle(25.0f), {0.0f, 100.0f});
    t.seconds(3.0);
    restingY[scaled] = ball->getPositionY();
  }
  EXPECT_NEAR(restingY[0], 25.0f, 0.5f);
  EXPECT_FLOAT_EQ(restingY[0], restingY[1]);
}

class LineRecorder : public NullRenderer {
 public:
  void drawLines(std::span<const Vec2> pairs, Color4B) override {
    points.insert(points.end(), pairs.begin(), pairs.end());
  }
  std::vector<Vec2> points;
};

TEST(PhysicsWorld, DebugDrawOutlinesShapesAndJointsInSceneSpace) {
  PhysicsTestScene t(Vec2{0.0f, 0.0f});
  t.layer->setScale(0.5f);
  t.layer->setPosition(0.0f, 0.0f);
  const Vec2 box[] = {{-10.0f, -10.0f}, {10.0f, -10.0f}, {10.0f, 10.0f}, {-10.0f, 10.0f}};
  auto boxBody = PhysicsBody::createPolygon(box);
  boxBody->setDynamic(false);
  Node* square = t.add(std::move(boxBody), {100.0f, 100.0f});
  Node* ball = t.add(PhysicsBody::createCircle(5.0f), {200.0f, 100.0f});
  t.world->addJoint(
      PhysicsJointSpring::create(physicsBodyOf(square), physicsBodyOf(ball), {}, {}, 1.0f, 0.0f));

  LineRecorder recorder;
  t.world->debugDraw(recorder);
  ASSERT_FALSE(recorder.points.empty());
  ASSERT_EQ(recorder.points.size() % 2, 0u);
  const AffineTransform toScene = t.layer->getNodeToWorldTransform();
  // The box's corner and the spring's end on the ball, as the scene shows them.
  const Vec2 corner = toScene.apply({90.0f, 90.0f});
  const Vec2 springEnd = toScene.apply({200.0f, 100.0f});
  auto drawn = [&](Vec2 p) {
    for (Vec2 q : recorder.points)
      if (q.distance(p) < 1e-3f) return true;
    return false;
  };
  EXPECT_TRUE(drawn(corner));
  EXPECT_TRUE(drawn(springEnd));
  EXPECT_FALSE(drawn({90.0f, 90.0f}));  // not in layer units
}

}  // namespace
}  // namespace engine
