// Joints die with either body, wherever the body goes: replaced, removed, destroyed with its
// scene, or replaced from inside a contact listener. Run under asan-ubsan these catch any joint
// left pointing at a freed body.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/physics_joint_distance.h"
#include "engine/physics_joint_spring.h"
#include "engine/physics_shape.h"
#include "physics_test_scene.h"

namespace engine {
namespace {

using testing::PhysicsTestScene;

bool hasJoint(const PhysicsBody* body, const PhysicsJoint* joint) {
  const auto joints = body->getJoints();
  return std::find(joints.begin(), joints.end(), joint) != joints.end();
}

// A jar with two fish: each on a jar spring, the first doubled, and a link between them, as
// the puffing step leaves them.
struct JarWithFish {
  explicit JarWithFish(PhysicsTestScene& t) {
    auto jarBody = PhysicsBody::createBox({400.0f, 20.0f});
    jarBody->setDynamic(false);
    jar = t.add(std::move(jarBody), {0.0f, 0.0f});
    first = t.add(PhysicsBody::createCircle(10.0f), {-20.0f, 40.0f});
    second = t.add(PhysicsBody::createCircle(10.0f), {20.0f, 40.0f});
    for (int i = 0; i < 2; ++i) {
      firstSprings[i] =
          PhysicsJointSpring::create(physicsBodyOf(jar), physicsBodyOf(first), {}, {}, 1.0f, 20.0f);
      t.world->addJoint(firstSprings[i]);
    }
    secondSpring =
        PhysicsJointSpring::create(physicsBodyOf(jar), physicsBodyOf(second), {}, {}, 1.0f, 20.0f);
    t.world->addJoint(secondSpring);
    link = PhysicsJointDistance::create(physicsBodyOf(first), physicsBodyOf(second), {}, {});
    t.world->addJoint(link);
  }
  Node* jar;
  Node* first;
  Node* second;
  PhysicsJoint* firstSprings[2];
  PhysicsJoint* secondSpring;
  PhysicsJoint* link;
};

TEST(PhysicsJointLifetime, ReplacingABodyRemovesEveryJointOnIt) {
  PhysicsTestScene t;
  JarWithFish s(t);
  t.frames(5);
  ASSERT_EQ(t.world->getJoints().size(), 4u);

  // The puffing step: the fish gets a bigger body, its springs and its link go with the old one.
  s.first->setBody(PhysicsBody::createCircle(25.0f));
  EXPECT_EQ(t.world->getJoints(), std::vector<PhysicsJoint*>{s.secondSpring});
  EXPECT_EQ(physicsBodyOf(s.jar)->getJoints(), std::vector<PhysicsJoint*>{s.secondSpring});
  EXPECT_EQ(physicsBodyOf(s.second)->getJoints(), std::vector<PhysicsJoint*>{s.secondSpring});
  EXPECT_TRUE(physicsBodyOf(s.first)->getJoints().empty());
  EXPECT_EQ(t.world->getBodies().size(), 3u);

  // New springs on the new body work like the old ones.
  auto* fresh =
      PhysicsJointSpring::create(physicsBodyOf(s.jar), physicsBodyOf(s.first), {}, {}, 1.0f, 20.0f);
  EXPECT_TRUE(t.world->addJoint(fresh));
  t.seconds(1.0);
  EXPECT_TRUE(hasJoint(physicsBodyOf(s.jar), fresh));

  // Replacing the static jar's body takes the rest.
  s.jar->setBody(nullptr);
  EXPECT_TRUE(t.world->getJoints().empty());
  EXPECT_TRUE(physicsBodyOf(s.second)->getJoints().empty());
  t.frames(5);
}

TEST(PhysicsJointLifetime, RemovedNodesAndDestroyedScenesTakeTheirJoints) {
  PhysicsTestScene t;
  JarWithFish s(t);
  s.second->removeFromParent();
  // Off the stage the body leaves the world; its joints stay until the node goes at frame end.
  EXPECT_EQ(t.world->getBodies().size(), 2u);
  t.frames(1);
  EXPECT_EQ(t.world->getJoints().size(), 2u);  // the doubled spring of the first fish
  EXPECT_FALSE(hasJoint(physicsBodyOf(s.jar), s.secondSpring));
  t.frames(5);
  // The whole scene with bodies and joints goes at once.
  Director::instance().replaceScene(Scene::create());
  t.frames(2);
}

TEST(PhysicsJointLifetime, RemoveJointDestroysJustThatJoint) {
  PhysicsTestScene t;
  JarWithFish s(t);
  t.world->removeJoint(s.firstSprings[0]);
  EXPECT_EQ(t.world->getJoints().size(), 3u);
  EXPECT_EQ(physicsBodyOf(s.first)->getJoints().size(), 2u);
  t.world->removeAllJoints();
  EXPECT_TRUE(t.world->getJoints().empty());
  EXPECT_TRUE(physicsBodyOf(s.jar)->getJoints().empty());
  t.frames(5);
}

// Chipmunk's space is locked while it reports contacts; bodies and joints dropped then must stay
// valid for the rest of the substep and be freed after it.
TEST(PhysicsJointLifetime, ReplacingBodiesInsideAContactListenerIsSafe) {
  PhysicsTestScene t;
  JarWithFish s(t);
  physicsBodyOf(s.jar)->setContactTestBitmask(kAllPhysicsBits);
  int replaced = 0;
  t.listen([&](PhysicsContact& contact) {
    Node* node = contact.getShapeA()->getBody()->getNode();
    if (node == s.jar || replaced >= 4) return true;
    ++replaced;
    node->setBody(PhysicsBody::createCircle(12.0f));
    // A joint made and added while locked joins after the substep.
    auto* spring =
        PhysicsJointSpring::create(physicsBodyOf(s.jar), physicsBodyOf(node), {}, {}, 1.0f, 20.0f);
    t.world->addJoint(spring);
    return true;
  });
  t.seconds(2.0);
  EXPECT_GE(replaced, 2);
  for (PhysicsJoint* j : t.world->getJoints()) {
    EXPECT_TRUE(j->getBodyB() == physicsBodyOf(s.first) ||
                j->getBodyB() == physicsBodyOf(s.second));
    EXPECT_TRUE(hasJoint(j->getBodyB(), j));
  }
  // Both fish rest on the jar with their new bodies.
  EXPECT_NEAR(s.first->getPositionY(), 22.0f, 1.0f);
  EXPECT_NEAR(s.second->getPositionY(), 22.0f, 1.0f);
}

}  // namespace
}  // namespace engine
