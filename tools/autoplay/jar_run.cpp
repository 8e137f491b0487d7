/*
 * Starts a level that draws a chosen jar by combining a matching seed with a saved setting, then
 * lets the bot play it. The order matters: the seed goes in before the harness is built, the
 * setting after the launch but before the scene is created, and solver settings before the bot
 * plays.
 */
#include "jar_run.h"

#include "app/GameGlobals.h"
#include "engine/physics_scene.h"
#include "engine/physics_world.h"
#include "engine/settings_store.h"
#include "engine/testing/harness.h"
#include "gameplay/PlayArea.h"
#include "launch_state.h"

namespace autoplay {

std::unique_ptr<engine::testing::Harness> startJar(int jar,
                                                   engine::testing::HarnessOptions options) {
  options.seed = seedForDraw(jar, jar);
  auto harness = std::make_unique<engine::testing::Harness>(options);
  launchGame();
  harness->settings().setInt(SavedKey::kWhichJarCome, jar);
  harness->settings().flush();
  harness->run(PlayArea::createScene());
  return harness;
}

LevelResult playJar(int jar, int count, const JarRunOptions& options) {
  engine::testing::HarnessOptions harnessOptions;
  harnessOptions.assets = options.assets;
  const std::unique_ptr<engine::testing::Harness> started = startJar(jar, harnessOptions);
  engine::testing::Harness& harness = *started;
  // Without a physics world the solver settings are skipped and the level is still played.
  if (engine::PhysicsWorld* world = engine::physicsWorldOf(harness.scene())) {
    if (options.substeps > 0) world->setSubsteps(options.substeps);
    if (options.iterations > 0) world->setIterations(options.iterations);
  }
  Autoplayer bot(harness);
  if (options.prepare) options.prepare(harness, bot);
  return bot.playLevel(count);
}

}  // namespace autoplay
