// The mask rules, the contact listener and the order of the two shapes it is given.

#include <cstdint>

#include <gtest/gtest.h>

#include "contact_rules.h"
#include "engine/physics_shape.h"
#include "physics_test_scene.h"

namespace engine {
namespace {

using testing::PhysicsTestScene;

// Checks the mask rules twice, first as plain functions on a table of mask pairs and then by
// dropping a ball on a ground that carries the same masks. Where the ball ends up shows whether
// the pair collided, and a counter in the listener shows whether a contact was reported. The later
// tests use the same drop to cover masks changed in the world, a listener's veto and a disabled
// dispatcher; the last one lets bodies collide without gravity to check the order of the shapes.
constexpr std::uint32_t kAll = kAllPhysicsBits;

// Each BodyMasks lists category, collision and contact test, in that order. The two flags are
// separate: a pair may be reported without colliding.
struct MaskCase {
  const char* what;
  BodyMasks ball;
  BodyMasks ground;
  bool collide;
  bool contact;
};

// Colliding needs both directions: each body's category must share a bit with the other's
// collision mask. In "one way is not enough" the ball's mask 2 meets the ground's category 2, but
// the ground's mask 4 misses the ball's category 1. For a contact one direction is enough: a test
// mask of 1 on the ground finds the ball's category 1.
const MaskCase kMaskCases[] = {
    {"defaults", {kAll, kAll, 0}, {kAll, kAll, 0}, true, false},
    {"ground ignores the ball's category", {1, kAll, 0}, {kAll, 2, 0}, false, false},
    {"ball ignores the ground's category", {kAll, 4, 0}, {2, kAll, 0}, false, false},
    {"each accepts the other", {1, 2, 0}, {2, 1, 0}, true, false},
    {"one way is not enough", {1, 2, 0}, {2, 4, 0}, false, false},
    {"ground tests the ball", {1, kAll, 0}, {kAll, kAll, 1}, true, true},
    {"ball tests the ground", {kAll, kAll, 2}, {2, kAll, 0}, true, true},
    {"reported without colliding", {1, kAll, 0}, {kAll, 2, 1}, false, true},
    {"test mask misses the category", {1, kAll, 0}, {kAll, kAll, 2}, true, false},
};

class MaskTable : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskTable, CollisionAndContactFollowTheFormulas) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(masksCollide(c.ball, c.ground), c.collide);
  EXPECT_EQ(masksRaiseContact(c.ball, c.ground), c.contact);
  // The rules are symmetric in the two bodies.
  EXPECT_EQ(masksCollide(c.ground, c.ball), c.collide);
  EXPECT_EQ(masksRaiseContact(c.ground, c.ball), c.contact);

  // And the world applies them: a ball dropped on a ground either rests or falls through.
  PhysicsTestScene t;
  int contacts = 0;
  t.listen([&](PhysicsContact&) {
    ++contacts;
    // Accepting the contact leaves the outcome to the masks; false would let the ball through even
    // where they collide.
    return true;
  });
  Node* groundNode = t.addGround(0.0f);
  PhysicsBody* ground = physicsBodyOf(groundNode);
  ground->setCategoryBitmask(c.ground.category);
  ground->setCollisionBitmask(c.ground.collision);
  ground->setContactTestBitmask(c.ground.contactTest);
  // No bounce: a ball that bounced would start touching again and be reported again.
  auto ballBody = PhysicsBody::createCircle(10.0f, {0.1f, 0.0f, 0.5f});
  ballBody->setCategoryBitmask(c.ball.category);
  ballBody->setCollisionBitmask(c.ball.collision);
  ballBody->setContactTestBitmask(c.ball.contactTest);
  Node* ball = t.add(std::move(ballBody), {0.0f, 40.0f});
  t.seconds(1.5);
  if (c.collide)
    EXPECT_NEAR(ball->getPositionY(), 10.0f, 0.5f);
  else
    EXPECT_LT(ball->getPositionY(), -50.0f);
  EXPECT_EQ(contacts, c.contact ? 1 : 0);
}

// Test names may hold only letters, digits and underscores, so other characters become
// underscores; descriptions must still differ after that. The cast is needed because isalnum is
// undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Masks, MaskTable, ::testing::ValuesIn(kMaskCases), [](const auto& p) {
  std::string name = p.param.what;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

// The game sets the jar's collision mask right after attaching its body from the shape file.
TEST(PhysicsContact, ACollisionMaskSetAfterAttachingTakesEffect) {
  for (const std::uint32_t groundCategory : {1u, 2u}) {
    PhysicsTestScene t;
    physicsBodyOf(t.addGround(0.0f))->setCategoryBitmask(groundCategory);
    Node* ball = t.add(PhysicsBody::createCircle(10.0f), {0.0f, 40.0f});
    // Without this check the mask might be set before the body has joined a world, which is not
    // the case under test.
    ASSERT_NE(physicsBodyOf(ball)->getWorld(), nullptr);
    physicsBodyOf(ball)->setCollisionBitmask(2);
    t.seconds(1.5);
    if (groundCategory == 2)
      EXPECT_NEAR(ball->getPositionY(), 10.0f, 0.5f);
    else
      EXPECT_LT(ball->getPositionY(), -50.0f) << "category 1 is not in the mask 2";
  }
}

TEST(PhysicsContact, ARejectedContactLetsTheBodiesPassThrough) {
  PhysicsTestScene t;
  // Needed for the listener to be asked at all, as the default test mask is 0 on both bodies.
  physicsBodyOf(t.addGround(0.0f))->setContactTestBitmask(kAll);
  Node* ball = t.add(PhysicsBody::createCircle(10.0f), {0.0f, 40.0f});
  int contacts = 0;
  t.listen([&](PhysicsContact&) {
    ++contacts;
    return false;
  });
  t.seconds(1.5);
  EXPECT_LT(ball->getPositionY(), -50.0f);
  EXPECT_EQ(contacts, 1);  // asked once, not again while passing through
}

// The drop switches the dispatcher off; from then on the listener is silent but fish still land.
TEST(PhysicsContact, WithTheDispatcherOffListenersAreSilentAndBodiesStillCollide) {
  PhysicsTestScene t;
  physicsBodyOf(t.addGround(0.0f))->setContactTestBitmask(kAll);
  int contacts = 0;
  t.listen([&](PhysicsContact&) {
    ++contacts;
    return false;  // would let the ball through if it were asked
  });
  Director::instance().dispatcher().setEnabled(false);
  Node* ball = t.add(PhysicsBody::createCircle(10.0f), {0.0f, 40.0f});
  t.seconds(1.5);
  EXPECT_EQ(contacts, 0);
  EXPECT_NEAR(ball->getPositionY(), 10.0f, 0.5f);
}

TEST(PhysicsContact, DynamicShapeComesFirstThenTheEarlierJoiner) {
  for (const bool groundFirst : {true, false}) {
    PhysicsTestScene t(Vec2{0.0f, 0.0f});
    std::vector<std::pair<PhysicsBody*, PhysicsBody*>> seen;
    t.listen([&](PhysicsContact& contact) {
      seen.emplace_back(contact.getShapeA()->getBody(), contact.getShapeB()->getBody());
      return true;
    });
    auto staticBody = [] {
      auto b = PhysicsBody::createCircle(10.0f);
      b->setDynamic(false);
      b->setContactTestBitmask(kAll);
      return b;
    };
    // When the ground joins first it must still come second in the pair, which shows that being
    // dynamic outweighs joining early.
    Node* ground = groundFirst ? t.add(staticBody(), {0.0f, 0.0f}) : nullptr;
    Node* early = t.add(PhysicsBody::createCircle(10.0f), {30.0f, 0.0f});
    Node* late = t.add(PhysicsBody::createCircle(10.0f), {60.0f, 0.0f});
    if (!groundFirst) ground = t.add(staticBody(), {0.0f, 0.0f});
    // One test mask is enough for the two balls to be reported; it sits on the later ball, so
    // holding the mask cannot be what puts a shape first.
    physicsBodyOf(late)->setContactTestBitmask(kAll);
    physicsBodyOf(early)->setVelocity({-200.0f, 0.0f});
    physicsBodyOf(late)->setVelocity({-400.0f, 0.0f});
    t.seconds(0.5);
    int withGround = 0, betweenBalls = 0;
    for (const auto& [a, b] : seen) {
      if (b == physicsBodyOf(ground)) {
        ++withGround;
        EXPECT_TRUE(a == physicsBodyOf(early) || a == physicsBodyOf(late));
      } else {
        // A ground given as the first shape also lands here and fails the checks below.
        ++betweenBalls;
        EXPECT_EQ(a, physicsBodyOf(early));
        EXPECT_EQ(b, physicsBodyOf(late));
      }
    }
    // Without these minimums the loop would pass on an empty list. They are not exact counts,
    // since bodies that part and touch again are reported again.
    EXPECT_GE(withGround, 1);
    EXPECT_GE(betweenBalls, 1);
  }
}

}  // namespace
}  // namespace engine
