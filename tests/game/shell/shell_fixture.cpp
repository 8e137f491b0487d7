/*
 * Puts recording plug-ins behind each shell test and plays a level to its failure with real touch
 * input. The constructor builds the harness, installs the ads and push plug-ins, then resets the
 * globals; tests read the recordings through references to objects handed over to the engine.
 */
#include "shell_fixture.h"

#include <vector>

#include "app/GameGlobals.h"
#include "engine/ads_plugin.h"
#include "engine/node.h"
#include "engine/push_plugin.h"
#include "gameplay/PlayArea.h"
#include "screens/GameOver.h"
#include "screens/VideoPopup.h"

namespace shell_test {

namespace {

template <class Recording, class Install>
Recording& installRecording(Install install) {
  auto plugin = std::make_unique<Recording>();
  // Taken before ownership moves away; valid only while the engine keeps this plug-in.
  Recording& ref = *plugin;
  install(std::move(plugin));
  return ref;
}

}  // namespace

engine::Vec2 centreOf(const engine::Node* node) {
  const engine::Size s = node->getContentSize();
  return node->convertToWorldSpace({s.width / 2, s.height / 2});
}

bool pourTooFewAndFail(engine::testing::Harness& h) {
  auto* level = h.findFirst<PlayArea>();
  if (!level) return false;
  h.seconds(1.05);
  std::vector<engine::Vec2> path;
  constexpr int kSteps = 40;
  // Gives 41 evenly spaced points: i = 0 is spawnMinX, 20 the middle, 40 spawnMaxX.
  for (int i = 0; i <= kSteps; ++i) {
    const float x =
        level->jarPlace.spawnMinX +
        (level->jarPlace.spawnMaxX - level->jarPlace.spawnMinX) * static_cast<float>(i) / kSteps;
    path.push_back(level->convertToWorldSpace({x, level->jarPlace.spawnY}));
  }
  h.drag(path, 3);
  // Either screen counts, since some failures bring the video offer instead of GameOver.
  return h.advanceUntil(
      [&] { return h.findFirst<VideoPopup>() != nullptr || h.findFirst<GameOver>() != nullptr; },
      15.0);
}

ShellTest::ShellTest(engine::testing::HarnessOptions options)
    : h(std::move(options)),
      ads(installRecording<engine::RecordingAdsPlugin>(
          [](auto p) { engine::setAdsPlugin(std::move(p)); })),
      push(installRecording<engine::RecordingPushPlugin>(
          [](auto p) { engine::setPushPlugin(std::move(p)); })) {
  resetGameGlobals();
}

ShellTest::~ShellTest() = default;

}  // namespace shell_test
