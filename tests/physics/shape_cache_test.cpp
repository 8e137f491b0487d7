// The shared shape cache: loading files from the asset folder and setting bodies on sprites.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/debug_log.h"
#include "engine/physics_joint_spring.h"
#include "engine/physics_shape.h"
#include "engine/physics_shape_cache.h"
#include "physics_test_scene.h"

namespace engine {
namespace {

using testing::PhysicsTestScene;

// Exercises the one shared shape cache through its public calls: load a file, look up names, build
// bodies and attach them to nodes. Because getInstance hands out a single object, the fixture
// empties it before and after each test, so no test sees shapes another one loaded. The asset
// folder is shared state on the Director too: SetUp points it at the fixtures, and tests that
// build a PhysicsTestScene set it again afterwards, since that scene resets the Director. Tests of
// bad files also capture the log and count its errors.
class ShapeCache : public ::testing::Test {
 protected:
  void SetUp() override {
    cache = PhysicsShapeCache::getInstance();
    cache->removeAllShapes();
    Director::instance().setAssetFolder(QUILL_PHYSICS_FIXTURES);
  }
  void TearDown() override { cache->removeAllShapes(); }

  // An asset folder of its own holding `name` with `text`.
  std::filesystem::path folderWith(const std::string& name, const std::string& text) {
    // The process id and the running test's name make the folder unique, so test processes running
    // side by side do not write into each other's files. The caller deletes it.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("quill_shapes_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    // The stream is a temporary that dies at the end of this statement, which flushes and closes
    // the file before a caller loads it.
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir;
  }

  PhysicsShapeCache* cache = nullptr;
};

TEST_F(ShapeCache, SetsAnchorKindMasksAndShapesFromTheFile) {
  PhysicsTestScene t;
  // Comes after the scene, whose constructor resets the Director, so the load does not depend on
  // the folder from SetUp surviving that.
  Director::instance().setAssetFolder(QUILL_PHYSICS_FIXTURES);
  EXPECT_EQ(cache, PhysicsShapeCache::getInstance());
  ASSERT_TRUE(cache->addShapesWithFile("small_shapes.plist"));

  auto pebble = Node::create();
  ASSERT_TRUE(cache->setBodyOnSprite("Pebble", pebble.get()));
  EXPECT_EQ(pebble->getAnchorPoint(), Vec2(0.25f, 0.75f));
  PhysicsBody* body = physicsBodyOf(pebble.get());
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->isDynamic());
  EXPECT_FALSE(body->isRotationEnabled());
  EXPECT_EQ(body->getCollisionBitmask(), kAllPhysicsBits);
  EXPECT_EQ(body->getContactTestBitmask(), 0u);
  ASSERT_EQ(body->getShapes().size(), 1u);
  const PhysicsShape& disc = *body->getShapes()[0];
  EXPECT_EQ(disc.getType(), PhysicsShapeType::kCircle);
  EXPECT_EQ(disc.getPoints()[0], Vec2(0, 0));
  EXPECT_FLOAT_EQ(disc.getMaterial().restitution, 0.0f);
  // Mass is density times area: 2 * pi * 10 * 10, about 628.3.
  EXPECT_NEAR(body->getMass(), 2.0f * std::numbers::pi_v<float> * 100.0f, 1e-2f);

  auto jar = Node::create();
  ASSERT_TRUE(cache->setBodyOnSprite("Jar", jar.get()));
  EXPECT_EQ(jar->getAnchorPoint(), Vec2(0.5f, 0.0f));
  PhysicsBody* jarBody = physicsBodyOf(jar.get());
  EXPECT_FALSE(jarBody->isDynamic());
  EXPECT_EQ(jarBody->getCategoryBitmask(), 4u);
  EXPECT_EQ(jarBody->getContactTestBitmask(), 1u);
  EXPECT_EQ(jarBody->getShapes().size(), 4u);  // three chain links and the bump

  // In a world, the pebble dropped into the jar lands on its floor: the chain's top surface is
  // its half thickness above the jar's anchor.
  jar->setPosition(0.0f, 0.0f);
  // The bump spans x from -10 to 10 and the walls stand at -100 and 100, so a disc of radius 10
  // dropped at 50 falls on bare floor.
  pebble->setPosition(50.0f, 80.0f);
  t.layer->addChild(std::move(jar));
  Node* dropped = t.layer->addChild(std::move(pebble));
  t.seconds(3.0);
  // The disc's centre sits on its node's position, so it rests at the chain's half thickness of 4
  // plus its own radius of 10, which is 14.
  EXPECT_NEAR(dropped->getPositionY(), 4.0f + 10.0f, 0.5f);
  EXPECT_GT(dropped->getPositionX(), 10.0f);  // right of the bump
  EXPECT_LT(dropped->getPositionX(), 96.0f);  // inside the wall
}

TEST_F(ShapeCache, SettingABodyReplacesTheOldOneAndItsJoints) {
  PhysicsTestScene t;
  Director::instance().setAssetFolder(QUILL_PHYSICS_FIXTURES);
  ASSERT_TRUE(cache->addShapesWithFile("small_shapes.plist"));
  Node* anchor = t.add(PhysicsBody::createCircle(5.0f), {0.0f, 0.0f});
  Node* fish = t.add(PhysicsBody::createCircle(5.0f), {50.0f, 0.0f});
  t.world->addJoint(
      PhysicsJointSpring::create(physicsBodyOf(anchor), physicsBodyOf(fish), {}, {}, 1, 20));
  // Kept only as an address to compare. The body may be destroyed by the replacement below, so it
  // must not be dereferenced after that.
  PhysicsBody* old = physicsBodyOf(fish);
  ASSERT_TRUE(cache->setBodyOnSprite("Pebble", fish));
  EXPECT_NE(physicsBodyOf(fish), old);
  // Both lists have to drop the joint: the world's, and that of the anchor, whose own body was not
  // replaced.
  EXPECT_TRUE(t.world->getJoints().empty());
  EXPECT_TRUE(physicsBodyOf(anchor)->getJoints().empty());
  EXPECT_EQ(physicsBodyOf(fish)->getWorld(), t.world);
  // Nothing is asserted after this; the frames step the world once more, where a leftover link to
  // the replaced body would do its harm.
  t.frames(5);
}

TEST_F(ShapeCache, AnUnknownNameOrANullNodeAttachesNothing) {
  ASSERT_TRUE(cache->addShapesWithFile("small_shapes.plist"));
  auto node = Node::create();
  node->setAnchorPoint({0.1f, 0.2f});
  node->setBody(PhysicsBody::createCircle(3.0f));
  // The node starts with a body and an unusual anchor point, so the checks below can tell that a
  // failed lookup changed neither.
  PhysicsBody* before = physicsBodyOf(node.get());
  EXPECT_FALSE(cache->setBodyOnSprite("Fish_Jar_99", node.get()));
  EXPECT_EQ(physicsBodyOf(node.get()), before);
  EXPECT_EQ(node->getAnchorPoint(), Vec2(0.1f, 0.2f));
  // "Jar" is loaded, so the null node alone accounts for the refusal.
  EXPECT_FALSE(cache->setBodyOnSprite("Jar", nullptr));
  EXPECT_EQ(cache->createBodyWithName("Fish_Jar_99"), nullptr);
  EXPECT_NE(cache->createBodyWithName("Jar"), nullptr);
}

TEST_F(ShapeCache, LoadingTwiceIsHarmlessAndRemovingAllForgetsEverything) {
  ScopedLogCapture log;
  EXPECT_TRUE(cache->addShapesWithFile("small_shapes.plist"));
  EXPECT_TRUE(cache->addShapesWithFile("small_shapes.plist"));
  EXPECT_TRUE(cache->hasBody("Jar"));
  EXPECT_TRUE(cache->hasBody("Pebble"));
  // The second load must be silent as well as successful: names already present are not reported.
  EXPECT_TRUE(log.lines().empty());

  cache->removeAllShapes();
  EXPECT_FALSE(cache->hasBody("Jar"));
  auto node = Node::create();
  EXPECT_FALSE(cache->setBodyOnSprite("Jar", node.get()));
  // Loading works again after the clear, so the cache does not go on treating the file as already
  // loaded.
  EXPECT_TRUE(cache->addShapesWithFile("small_shapes.plist"));
  EXPECT_TRUE(cache->setBodyOnSprite("Jar", node.get()));
}

TEST_F(ShapeCache, AMissingFileAddsNothingAndSaysSoOnce) {
  ScopedLogCapture log;
  EXPECT_FALSE(cache->addShapesWithFile("PufferFish_missing.plist"));
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].message.find("PufferFish_missing.plist"), std::string::npos);
  EXPECT_FALSE(cache->hasBody("Jar"));
}

TEST_F(ShapeCache, AMalformedFileAddsNoneOfItsBodiesAndSaysSoOnce) {
  std::ifstream in(std::string(QUILL_PHYSICS_FIXTURES) + "/small_shapes.plist");
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Cut inside the second body: the first one on its own would parse.
  text.resize(text.find("<key>Pebble</key>") + 40);
  // The file gets a name of its own, which lets the error below be matched to it.
  const auto dir = folderWith("PufferFish.plist", text);
  Director::instance().setAssetFolder(dir);
  {
    ScopedLogCapture log;
    EXPECT_FALSE(cache->addShapesWithFile("PufferFish.plist"));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].message.find("PufferFish.plist"), std::string::npos);
  }
  // Jar stood complete before the cut, so its absence shows that a load adds all of a file's
  // bodies or none.
  EXPECT_FALSE(cache->hasBody("Jar"));
  auto node = Node::create();
  EXPECT_FALSE(cache->setBodyOnSprite("Jar", node.get()));
  EXPECT_EQ(node->getBody(), nullptr);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
