/*
 * Plays levels one after another in one harness session, so each level starts from what the one
 * before left. A won level needs nothing in between; after a finished failure, replay() has to
 * bring a PlayArea back before the bot can play on.
 */
#include "level_run.h"

#include <cstdio>

#include "autoplayer.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/sprite.h"
#include "engine/testing/harness.h"
#include "frame_saver.h"
#include "gameplay/PlayArea.h"
#include "launch_state.h"
#include "screens/GameOver.h"

namespace autoplay {

namespace {

constexpr double kScreenWaitSeconds = 15.0;

bool inputOn() { return engine::Director::instance().dispatcher().isEnabled(); }

// From a failed level to the next one: through the video offer (back key) if it came, then the
// game-over screen's replay button.
bool replay(engine::testing::Harness& h, bool videoOffer) {
  if (videoOffer) {
    if (!h.advanceUntil(inputOn, kScreenWaitSeconds)) return false;
    h.pressBack();
  }
  GameOver* over = nullptr;
  // The condition stores the node it finds, so `over` is set whenever this wait succeeds.
  if (!h.advanceUntil([&] { return (over = h.findFirst<GameOver>()) != nullptr; },
                      kScreenWaitSeconds)) {
    return false;
  }
  // The screen can exist while input is still disabled, so the tap waits for the dispatcher as
  // well.
  if (!h.advanceUntil(inputOn, kScreenWaitSeconds)) return false;
  h.tap(over->convertToWorldSpace(over->replayButton->getPosition()));
  return h.advanceUntil([&] { return h.findFirst<PlayArea>() != nullptr; }, kScreenWaitSeconds);
}

}  // namespace

bool playLevels(const Options& o) {
  const auto started = startFirstLevel(o.seed, o.assets);
  engine::testing::Harness& harness = *started;

  Autoplayer bot(harness);
  FrameSaver frames(o.framesDir, o.frameEvery);
  frames.attach(harness, bot);
  for (int level = 1; level <= o.levels; ++level) {
    const LevelResult r = bot.playLevel(o.count);
    std::printf("level %3d  %s\n", level, describe(r).c_str());
    std::fflush(stdout);
    if (r.outcome == Outcome::kUnfinished) return false;
    // Leaves before replay(), so a failure on the last level still counts as a complete run.
    if (level == o.levels) break;
    if (r.outcome != Outcome::kWon && !replay(harness, r.videoOffer)) {
      std::printf("the game did not come back to a level after the failure\n");
      return false;
    }
  }
  return true;
}

}  // namespace autoplay
