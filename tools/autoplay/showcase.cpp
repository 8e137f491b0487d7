#include "showcase.h"

#include <cstdio>
#include <functional>
#include <system_error>

#include "autoplayer.h"
#include "engine/backends/offscreen_target.h"
#include "engine/director.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/testing/harness.h"
#include "engine/window_shape.h"
#include "gameplay/PlayArea.h"
#include "launch_state.h"
#include "screens/GameOver.h"

namespace autoplay {

namespace {

// Jar 1, the first jar of a fresh install, wins with this many fish (docs/jars.md) and is not
// filled by the second number.
constexpr int kWinningPour = 60;
constexpr int kShortPour = 20;

class Camera {
 public:
  Camera(engine::testing::Harness& harness, std::filesystem::path folder)
      : harness_(harness),
        folder_(std::move(folder)),
        target_(
            engine::sdl::OffscreenTarget::make(static_cast<int>(engine::kDefaultWindowSize.width),
                                               static_cast<int>(engine::kDefaultWindowSize.height))
                .value()) {}

  bool shoot(const char* name) {
    harness_.setRenderer(&target_.renderer());
    const bool saved = harness_.saveFrame(folder_ / name);
    harness_.setRenderer(nullptr);
    std::printf("%s %s\n", saved ? "saved" : "could not save", (folder_ / name).c_str());
    return saved;
  }

 private:
  engine::testing::Harness& harness_;
  std::filesystem::path folder_;
  engine::sdl::OffscreenTarget target_;
};

}  // namespace

bool saveShowcase(const std::filesystem::path& folder, const std::filesystem::path& assets) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  engine::testing::HarnessOptions options;
  options.assets = assets;
  engine::testing::Harness harness(options);
  launchGame();
  harness.run(PlayArea::createScene());
  Camera camera(harness, folder);
  PlayArea* area = harness.findFirst<PlayArea>();

  // One picture at each moment, taken by the bot's frame hook as the level passes it.
  struct Moment {
    const char* file;
    std::function<bool()> reached;
    bool taken = false;
  };
  Moment moments[] = {
      // The first-time hint slides from 0.5 s; the bot's first touch, at 1.0 s, hides it.
      {"level-before-pour.png", [&] { return harness.gameTime() >= 0.9; }},
      {"level-puffing.png",
       [&] { return area->puffedCount * 2 >= area->fishCount && area->puffedCount > 0; }},
      {"level-won-dial.png", [&] { return area->tickSprite->isVisible(); }},
  };
  bool levelOver = false;
  Autoplayer bot(harness);
  bot.setFrameHook([&] {
    if (levelOver) return;
    for (Moment& m : moments) {
      if (!m.taken && m.reached()) {
        m.taken = camera.shoot(m.file);
        if (&m == &moments[2]) levelOver = true;  // the next frames belong to the next level
      }
    }
  });
  const LevelResult won = bot.playLevel(kWinningPour);
  bot.setFrameHook({});
  bool ok = won.outcome == Outcome::kWon;
  for (const Moment& m : moments) ok = ok && m.taken;

  // The next level, poured short: not enough, then the game-over screen once its fade is over.
  const LevelResult lost = bot.playLevel(kShortPour);
  ok = ok && lost.outcome == Outcome::kNotEnough;
  ok = ok && harness.advanceUntil([&] { return harness.findFirst<GameOver>() != nullptr; }, 5);
  harness.seconds(1.5);
  return camera.shoot("game-over.png") && ok;
}

}  // namespace autoplay
