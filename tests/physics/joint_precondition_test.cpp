// A joint between bodies of two worlds would never enter either space and hold nothing; a
// debug build stops where it is added.

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/physics_body.h"
#include "engine/physics_joint_spring.h"
#include "engine/physics_scene.h"
#include "engine/physics_world.h"
#include "physics_test_scene.h"

namespace engine {
namespace {

#ifndef NDEBUG
TEST(JointPreconditionDeathTest, AJointBetweenTwoWorldsStopsWithAMessage) {
  EXPECT_DEATH(
      {
        testing::PhysicsTestScene t;
        PhysicsBody* here = physicsBodyOf(t.add(PhysicsBody::createCircle(10.0f), {0, 0}));
        // A second scene pushed over the first: its bodies join its own world.
        Director& director = Director::instance();
        director.pushScene(createPhysicsScene({0.0f, -300.0f}));
        director.runFrame();
        Scene* other = director.getRunningScene();
        auto node = Node::create();
        node->setBody(PhysicsBody::createCircle(10.0f));
        PhysicsBody* there = physicsBodyOf(other->addChild(std::move(node)));
        director.runFrame();
        t.world->addJoint(PhysicsJointSpring::create(here, there, {}, {}, 1.0f, 1.0f));
      },
      "engine precondition broken: a joint joins bodies of the world it is added to");
}
#endif

}  // namespace
}  // namespace engine
