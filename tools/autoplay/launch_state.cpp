/*
 * Brings the process to a known starting state and launches the game, then optionally enters a
 * level. The harness is built before the launch, and the play area replaces the launch's scene
 * without any menu being passed through.
 */
#include "launch_state.h"

#include "app/GameGlobals.h"
#include "engine/testing/harness.h"
#include "gameplay/PlayArea.h"
#include "shell/GameApp.h"
#include "shell/StartHook.h"

namespace autoplay {

void launchGame() {
  // The launch does not reset these: a fresh process starts with them.
  resetGameGlobals();
  quillmoorStartHook(nullptr).finishLaunching();
}

std::unique_ptr<engine::testing::Harness> startFirstLevel(std::uint32_t seed,
                                                          const std::filesystem::path& assets) {
  engine::testing::HarnessOptions options;
  options.seed = seed;
  options.assets = assets;
  auto harness = std::make_unique<engine::testing::Harness>(options);
  launchGame();
  harness->run(PlayArea::createScene());
  return harness;
}

}  // namespace autoplay
