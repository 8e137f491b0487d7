// The engine's own loaders accept the generated files: the shape cache knows every body the play
// areas attach, and the particle system reads both particle files.

#include <string>

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/physics_body.h"
#include "engine/physics_shape_cache.h"

namespace {

TEST(EngineLoadsAssets, ShapeCacheKnowsEveryBodyThePlayAreasAttach) {
  engine::Director::instance().setAssetFolder(QUILL_TEST_ASSET_DIR);
  engine::PhysicsShapeCache* cache = engine::PhysicsShapeCache::getInstance();
  cache->removeAllShapes();
  ASSERT_TRUE(cache->addShapesWithFile("PufferFish.plist"));
  std::vector<std::string> names = {"PA_Table", "PA_Cap_17_2", "PA_Cap_21_2"};
  for (int jar = 1; jar <= 50; ++jar) {
    names.push_back("Fish_Jar_" + std::to_string(jar));
    names.push_back("PA_Cap_" + std::to_string(jar));
  }
  for (const std::string& name : names) {
    EXPECT_TRUE(cache->hasBody(name)) << name;
    EXPECT_NE(cache->createBodyWithName(name), nullptr) << name;
  }
  cache->removeAllShapes();
}

TEST(EngineLoadsAssets, ParticleSystemReadsBothFiles) {
  engine::Director::instance().setAssetFolder(QUILL_TEST_ASSET_DIR);
  for (const char* name : {"Tool_Completion.plist", "PhaseCompleteParticle.plist"}) {
    const auto system = engine::ParticleSystem::create(name);
    ASSERT_NE(system, nullptr) << name;
    EXPECT_TRUE(system->isLoaded()) << name;
  }
}

}  // namespace
