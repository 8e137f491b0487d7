#include "jar_run.h"

#include "app/GameGlobals.h"
#include "engine/physics_scene.h"
#include "engine/physics_world.h"
#include "engine/settings_store.h"
#include "engine/testing/harness.h"
#include "gameplay/PlayArea.h"
#include "launch_state.h"

namespace autoplay {

LevelResult playJar(int jar, int count, const JarRunOptions& options) {
  engine::testing::HarnessOptions harnessOptions;
  harnessOptions.seed = seedForDraw(jar, jar);
  harnessOptions.assets = options.assets;
  engine::testing::Harness harness(harnessOptions);
  launchGame();
  harness.settings().setInt(SavedKey::kWhichJarCome, jar);
  harness.settings().flush();
  harness.run(PlayArea::createScene());
  if (engine::PhysicsWorld* world = engine::physicsWorldOf(harness.scene())) {
    if (options.substeps > 0) world->setSubsteps(options.substeps);
    if (options.iterations > 0) world->setIterations(options.iterations);
  }
  Autoplayer bot(harness);
  if (options.prepare) options.prepare(harness, bot);
  return bot.playLevel(count);
}

}  // namespace autoplay
