// Mass from material and shapes, shape checks, kind and the rotation switch.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/physics_shape.h"
#include "physics_test_scene.h"

namespace engine {
namespace {

using testing::PhysicsTestScene;
constexpr float kPi = std::numbers::pi_v<float>;

TEST(PhysicsBody, MassIsDensityTimesAreaAndTheMomentFollowsTheShapes) {
  auto ball = PhysicsBody::createCircle(25.0f);  // the engine's default material
  const float mass = 0.1f * kPi * 25.0f * 25.0f;
  EXPECT_NEAR(ball->getMass(), mass, 1e-3f);
  EXPECT_NEAR(ball->getMoment(), mass * 25.0f * 25.0f / 2.0f, 1e-1f);

  // Two equal discs either side of the origin: twice the mass, the centre between them, and
  // each disc's moment shifted by its distance from that centre.
  auto pair = PhysicsBody::create();
  pair->addCircle(10.0f, {1.0f, 0.5f, 0.5f}, {-30.0f, 0.0f});
  pair->addCircle(10.0f, {1.0f, 0.5f, 0.5f}, {30.0f, 0.0f});
  const float one = kPi * 100.0f;
  EXPECT_NEAR(pair->getMass(), 2 * one, 1e-2f);
  EXPECT_NEAR(pair->getMoment(), 2 * (one * 100.0f / 2 + one * 900.0f), 1.0f);

  auto box = PhysicsBody::createBox({40.0f, 20.0f}, {0.5f, 0.5f, 0.5f});
  EXPECT_NEAR(box->getMass(), 0.5f * 800.0f, 1e-2f);
  EXPECT_NEAR(box->getMoment(), 400.0f * (1600.0f + 400.0f) / 12.0f, 1.0f);

  auto fixed = PhysicsBody::createCircle(25.0f);
  fixed->setDynamic(false);
  EXPECT_TRUE(std::isinf(fixed->getMass()));
}

TEST(PhysicsBody, ShapesWithoutAnInsideOrWithBadNumbersAreRefused) {
  auto body = PhysicsBody::create();
  const float nan = std::nanf("");
  EXPECT_EQ(body->addCircle(0.0f), nullptr);
  EXPECT_EQ(body->addCircle(-1.0f), nullptr);
  EXPECT_EQ(body->addCircle(nan), nullptr);
  EXPECT_EQ(body->addCircle(5.0f, {}, {nan, 0.0f}), nullptr);
  EXPECT_EQ(body->addCircle(5.0f, {-1.0f, 0.5f, 0.5f}), nullptr);
  const Vec2 two[] = {{0, 0}, {1, 0}};
  const Vec2 line[] = {{0, 0}, {1, 0}, {2, 0}};
  EXPECT_EQ(body->addPolygon(two), nullptr);
  EXPECT_EQ(body->addPolygon(line), nullptr);
  const Vec2 bad[] = {{0, 0}, {nan, 0}};
  EXPECT_EQ(body->addChain(bad, 1.0f), 0);
  EXPECT_TRUE(body->getShapes().empty());

  // Either winding is taken, and the corners come back counter-clockwise.
  const Vec2 clockwise[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  PhysicsShape* square = body->addPolygon(clockwise);
  ASSERT_NE(square, nullptr);
  EXPECT_NEAR(square->getArea(), 100.0f, 1e-3f);
  const auto& p = square->getPoints();
  float twiceArea = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    twiceArea += a.x * b.y - a.y * b.x;
  }
  EXPECT_GT(twiceArea, 0.0f);
}

// A body whose shapes weigh nothing must still be simulated, not trip Chipmunk.
TEST(PhysicsBody, AWeightlessDynamicBodyFallsAsMassOne) {
  PhysicsTestScene t;
  auto empty = PhysicsBody::create();
  EXPECT_FLOAT_EQ(empty->getMass(), 1.0f);
  Node* a = t.add(std::move(empty), {0.0f, 100.0f});
  Node* b = t.add(PhysicsBody::createCircle(5.0f, {0.0f, 0.5f, 0.5f}), {50.0f, 100.0f});
  t.frames(30);
  EXPECT_LT(a->getPositionY(), 100.0f);
  EXPECT_LT(b->getPositionY(), 100.0f);
}

TEST(PhysicsBody, AStaticBodyMadeDynamicStartsToFallAndBack) {
  PhysicsTestScene t;
  auto body = PhysicsBody::createCircle(10.0f);
  body->setDynamic(false);
  Node* ball = t.add(std::move(body), {0.0f, 100.0f});
  t.frames(30);
  EXPECT_EQ(ball->getPositionY(), 100.0f);
  physicsBodyOf(ball)->setDynamic(true);
  EXPECT_NEAR(physicsBodyOf(ball)->getMass(), 0.1f * kPi * 100.0f, 1e-3f);
  t.frames(30);
  EXPECT_LT(ball->getPositionY(), 90.0f);
  physicsBodyOf(ball)->setDynamic(false);
  const float y = ball->getPositionY();
  t.frames(30);
  EXPECT_EQ(ball->getPositionY(), y);
}

// A box spun by a hit off-centre: without rotation it keeps its angle; switched back on, it turns
// again with its own moment.
TEST(PhysicsBody, RotationSwitchKeepsTheAngleAndGivesTheMomentBack) {
  PhysicsTestScene t(Vec2{0.0f, 0.0f});
  Node* box = t.add(PhysicsBody::createBox({40.0f, 40.0f}), {0.0f, 0.0f});
  box->setRotation(15.0f);
  PhysicsBody* body = physicsBodyOf(box);
  const float moment = body->getMoment();

  body->setRotationEnable(false);
  EXPECT_TRUE(std::isinf(body->getMoment()));
  body->setAngularVelocity(90.0f);  // ignored while off
  Node* hammer = t.add(PhysicsBody::createCircle(5.0f), {-60.0f, 15.0f});
  physicsBodyOf(hammer)->setVelocity({300.0f, 0.0f});
  t.seconds(0.5);
  EXPECT_GT(box->getPositionX(), 1.0f);  // it was hit
  EXPECT_FLOAT_EQ(box->getRotation(), 15.0f);

  body->setRotationEnable(true);
  EXPECT_FLOAT_EQ(body->getMoment(), moment);
  body->setAngularVelocity(90.0f);
  t.seconds(0.5);
  EXPECT_NEAR(box->getRotation(), 15.0f + 45.0f, 1.0f);
}

// The game's contact handler switches rotation off for a fish touching the jar.
TEST(PhysicsBody, RotationSwitchedOffInsideAContactListenerTakesEffect) {
  PhysicsTestScene t;
  physicsBodyOf(t.addGround(0.0f))->setContactTestBitmask(kAllPhysicsBits);
  t.listen([](PhysicsContact& contact) {
    contact.getShapeA()->getBody()->setRotationEnable(false);
    return true;
  });
  Node* ball = t.add(PhysicsBody::createCircle(10.0f), {0.0f, 30.0f});
  physicsBodyOf(ball)->setAngularVelocity(360.0f);
  t.seconds(0.5);
  ASSERT_FALSE(physicsBodyOf(ball)->isRotationEnabled());
  EXPECT_TRUE(std::isinf(physicsBodyOf(ball)->getMoment()));
  const float angle = ball->getRotation();
  t.seconds(0.5);
  EXPECT_FLOAT_EQ(ball->getRotation(), angle);
}

}  // namespace
}  // namespace engine
