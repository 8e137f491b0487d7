// Springs and links move bodies as the physics says they should.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/physics_joint_distance.h"
#include "engine/physics_joint_spring.h"
#include "physics_test_scene.h"

namespace engine {
namespace {

using testing::PhysicsTestScene;

// Displacement of m x'' = -k x - c x' from rest at x0, for any damping ratio.
double dampedSpring(double m, double k, double c, double x0, double t) {
  const double w = std::sqrt(k / m);
  const double zeta = c / (2.0 * std::sqrt(k * m));
  if (std::abs(zeta - 1.0) < 1e-9) return x0 * (1.0 + w * t) * std::exp(-w * t);
  if (zeta < 1.0) {
    const double wd = w * std::sqrt(1.0 - zeta * zeta);
    return x0 * std::exp(-zeta * w * t) * (std::cos(wd * t) + zeta * w / wd * std::sin(wd * t));
  }
  const double root = w * std::sqrt(zeta * zeta - 1.0);
  const double s1 = -zeta * w + root;
  const double s2 = -zeta * w - root;
  return x0 * (s2 * std::exp(s1 * t) - s1 * std::exp(s2 * t)) / (s2 - s1);
}

// A disc of mass `mass` (radius 10) at `x`, without gravity.
std::unique_ptr<PhysicsBody> discOfMass(double mass) {
  const double area = std::numbers::pi * 100.0;
  return PhysicsBody::createCircle(10.0f, {static_cast<float>(mass / area), 0.5f, 0.5f});
}

struct SpringCase {
  double mass;     // 100: critically damped; 25: overdamped; 400: swings past rest once
  double seconds;  // long enough to show the shape of the motion
};

class JarSpring : public ::testing::TestWithParam<SpringCase> {};

// The fish spring: stiffness 1, damping 20, from the static jar to a dynamic body.
TEST_P(JarSpring, MovesAsADampedSpring) {
  const SpringCase c = GetParam();
  PhysicsTestScene t(Vec2{0.0f, 0.0f});
  auto jarBody = PhysicsBody::createCircle(5.0f);
  jarBody->setDynamic(false);
  Node* jar = t.add(std::move(jarBody), {0.0f, 0.0f});
  Node* fish = t.add(discOfMass(c.mass), {100.0f, 0.0f});
  auto* spring =
      PhysicsJointSpring::create(physicsBodyOf(jar), physicsBodyOf(fish), {}, {}, 1.0f, 20.0f);
  ASSERT_TRUE(t.world->addJoint(spring));
  EXPECT_FLOAT_EQ(spring->getRestLength(), 100.0f);

  const double x0 = 50.0;
  fish->setPositionX(100.0f + static_cast<float>(x0));
  double worst = 0.0;
  bool crossed = false;
  const int frames = static_cast<int>(c.seconds * 60.0);
  for (int i = 1; i <= frames; ++i) {
    t.frames(1);
    const double expected = dampedSpring(c.mass, 1.0, 20.0, x0, i / 60.0);
    const double actual = fish->getPositionX() - 100.0;
    worst = std::max(worst, std::abs(actual - expected));
    crossed = crossed || actual < 0.0;
  }
  EXPECT_LT(worst, 0.02 * x0);
  EXPECT_EQ(crossed, dampedSpring(c.mass, 1.0, 20.0, x0, c.seconds) < 0.0);
}

INSTANTIATE_TEST_SUITE_P(Damping, JarSpring,
                         ::testing::Values(SpringCase{100.0, 30.0}, SpringCase{25.0, 30.0},
                                           SpringCase{400.0, 60.0}));

// Which is why the game holds a puffer fish twice as firmly with one spring, not two.
TEST(PhysicsJoint, TwoIdenticalSpringsActAsOneOfTwiceTheStiffnessAndDamping) {
  PhysicsTestScene t(Vec2{0.0f, 0.0f});
  Node* fishes[2];
  for (int doubled = 0; doubled < 2; ++doubled) {
    auto anchorBody = PhysicsBody::createCircle(5.0f);
    anchorBody->setDynamic(false);
    const float y = static_cast<float>(doubled) * 500.0f;
    Node* anchor = t.add(std::move(anchorBody), {0.0f, y});
    Node* fish = t.add(discOfMass(100.0), {100.0f, y});
    PhysicsBody* a = physicsBodyOf(anchor);
    PhysicsBody* b = physicsBodyOf(fish);
    if (doubled) {
      EXPECT_TRUE(t.world->addJoint(PhysicsJointSpring::create(a, b, {}, {}, 1.0f, 20.0f)));
      EXPECT_TRUE(t.world->addJoint(PhysicsJointSpring::create(a, b, {}, {}, 1.0f, 20.0f)));
    } else {
      EXPECT_TRUE(t.world->addJoint(PhysicsJointSpring::create(a, b, {}, {}, 2.0f, 40.0f)));
    }
    fish->setPositionX(150.0f);
    fishes[doubled] = fish;
  }
  t.seconds(10.0);
  EXPECT_NEAR(fishes[0]->getPositionX(), fishes[1]->getPositionX(), 0.05f);
  EXPECT_LT(fishes[0]->getPositionX(), 140.0f);  // it did move
}

// A joint holds a static body through a stand-in body of its own; the stand-in must go where
// the body goes, and give way to the body itself once that turns dynamic.
TEST(PhysicsJoint, AJointToAStaticBodyFollowsItWhenItMovesAndWhenItTurnsDynamic) {
  PhysicsTestScene t(Vec2{0.0f, 0.0f});
  auto anchorBody = PhysicsBody::createCircle(5.0f);
  anchorBody->setDynamic(false);
  Node* anchor = t.add(std::move(anchorBody), {0.0f, 0.0f});
  Node* fish = t.add(discOfMass(100.0), {0.0f, 100.0f});
  t.world->addJoint(
      PhysicsJointDistance::create(physicsBodyOf(anchor), physicsBodyOf(fish), {}, {}));
  anchor->setPosition(300.0f, 0.0f);
  t.seconds(5.0);
  EXPECT_NEAR(fish->getPosition().distance(anchor->getPosition()), 100.0f, 1.0f);
  EXPECT_GT(fish->getPositionX(), 150.0f);

  physicsBodyOf(anchor)->setDynamic(true);
  physicsBodyOf(fish)->setVelocity({0.0f, 200.0f});
  t.seconds(1.0);
  EXPECT_GT(anchor->getPosition().distance({300.0f, 0.0f}), 5.0f) << "the link pulls it now";
  EXPECT_NEAR(fish->getPosition().distance(anchor->getPosition()), 100.0f, 1.0f);
}

TEST(PhysicsJoint, AddingTheSameJointTwiceDoesNotDoubleIt) {
  PhysicsTestScene t(Vec2{0.0f, 0.0f});
  Node* a = t.add(PhysicsBody::createCircle(5.0f), {0.0f, 0.0f});
  Node* b = t.add(PhysicsBody::createCircle(5.0f), {50.0f, 0.0f});
  auto* spring =
      PhysicsJointSpring::create(physicsBodyOf(a), physicsBodyOf(b), {}, {}, 1.0f, 20.0f);
  EXPECT_TRUE(t.world->addJoint(spring));
  EXPECT_FALSE(t.world->addJoint(spring));
  EXPECT_EQ(t.world->getJoints().size(), 1u);
  EXPECT_EQ(spring->getWorld(), t.world);
  EXPECT_FALSE(t.world->addJoint(nullptr));
  EXPECT_EQ(PhysicsJointSpring::create(physicsBodyOf(a), physicsBodyOf(a), {}, {}, 1, 1), nullptr);
  EXPECT_EQ(PhysicsJointDistance::create(nullptr, physicsBodyOf(a), {}, {}), nullptr);
}

TEST(PhysicsJoint, DistanceJointHoldsTheAnchorsAtTheirDistance) {
  PhysicsTestScene t;
  auto pivot = PhysicsBody::createCircle(5.0f);
  pivot->setDynamic(false);
  Node* top = t.add(std::move(pivot), {0.0f, 300.0f});
  Node* bob = t.add(PhysicsBody::createCircle(10.0f), {80.0f, 300.0f});
  Node* tail = t.add(PhysicsBody::createCircle(10.0f), {80.0f, 250.0f});
  auto* rod = PhysicsJointDistance::create(physicsBodyOf(top), physicsBodyOf(bob), {}, {5, 0});
  auto* link = PhysicsJointDistance::create(physicsBodyOf(bob), physicsBodyOf(tail), {}, {});
  EXPECT_FLOAT_EQ(rod->getDistance(), 85.0f);  // to the anchor 5 right of the bob's centre
  EXPECT_FLOAT_EQ(link->getDistance(), 50.0f);
  t.world->addJoint(rod);
  t.world->addJoint(link);
  t.seconds(2.0);
  EXPECT_LT(bob->getPositionY(), 290.0f);  // it swings
  const Vec2 rodEnd = physicsBodyOf(bob)->localToWorld({5, 0});
  EXPECT_NEAR(rodEnd.distance(top->getPosition()), 85.0f, 0.5f);
  EXPECT_NEAR(bob->getPosition().distance(tail->getPosition()), 50.0f, 0.5f);
}

// Joints made before the bodies run (as when a scene is built) act once both are in the world.
TEST(PhysicsJoint, AJointActsOnlyWhileBothBodiesAreInItsWorld) {
  PhysicsTestScene t(Vec2{0.0f, 0.0f});
  Node* a = t.add(PhysicsBody::createCircle(5.0f), {0.0f, 0.0f});
  auto loose = Node::create();
  loose->setPosition(100.0f, 0.0f);
  loose->setBody(PhysicsBody::createCircle(5.0f));
  auto* spring =
      PhysicsJointSpring::create(physicsBodyOf(a), physicsBodyOf(loose.get()), {}, {}, 50.0f, 0);
  t.world->addJoint(spring);
  loose->setPosition(150.0f, 0.0f);
  t.frames(30);
  EXPECT_EQ(a->getPositionX(), 0.0f);
  Node* b = t.layer->addChild(std::move(loose));
  t.frames(30);
  EXPECT_GT(a->getPositionX(), 1.0f);
  EXPECT_LT(b->getPositionX(), 149.0f);
}

}  // namespace
}  // namespace engine
