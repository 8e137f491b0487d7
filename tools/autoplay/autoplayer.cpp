#include "autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "app/GameGlobals.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/scene.h"
#include "engine/testing/harness.h"
#include "gameplay/JarLayout.h"
#include "gameplay/PlayArea.h"

namespace autoplay {

namespace {

// One pass of the finger from one end of the spawn line to the other, in frames.
constexpr int kFramesPerPass = 45;
// The play area takes input 1 s after it is built; give it a little more before giving up.
constexpr double kInputWaitSeconds = 3.0;

// 0..1..0 over two passes.
float triangle(int frame) {
  const int phase = frame % (2 * kFramesPerPass);
  const int up = phase <= kFramesPerPass ? phase : 2 * kFramesPerPass - phase;
  return static_cast<float>(up) / kFramesPerPass;
}

}  // namespace

const char* outcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::kWon:
      return "won";
    case Outcome::kNotEnough:
      return "not enough";
    case Outcome::kOverfill:
      return "overfill";
    case Outcome::kUnfinished:
      break;
  }
  return "unfinished";
}

std::string describe(const LevelResult& r) {
  char line[160];
  std::snprintf(line, sizeof line, "jar %2d  poured %3d  puffed %3d  %-10s%s  %7.2f s", r.jar,
                r.poured, r.puffed, outcomeName(r.outcome), r.videoOffer ? " (video offer)" : "",
                r.gameSeconds);
  return line;
}

int Autoplayer::pour(int count) {
  engine::Director& director = engine::Director::instance();
  PlayArea* area = harness_.findFirst<PlayArea>();
  if (!area) return 0;
  harness_.advanceUntil(
      [&] {
        afterFrame();
        return director.dispatcher().isEnabled();
      },
      kInputWaitSeconds);

  // The finger works in the window; the spawn line is given in the play area's own space.
  const auto at = [area](int frame) {
    const float x = area->jarPlace.spawnMinX +
                    (area->jarPlace.spawnMaxX - area->jarPlace.spawnMinX) * triangle(frame);
    return area->convertToWorldSpace({x, area->jarPlace.spawnY});
  };
  count = std::clamp(count, 1, PlayArea::kMostFish);
  int frame = 0;
  harness_.touchDown(at(frame));
  // A move while a fish is still to come would pour one too many; the finger then rests.
  const int maxFrames = count * 8 + 120;
  while (area->fishCount < count && frame < maxFrames) {
    ++frame;
    const bool pending = area->isScheduled(&PlayArea::callFishSpawn);
    if (area->fishCount + (pending ? 1 : 0) < count) {
      harness_.touchMove(at(frame));
    } else {
      harness_.frames(1);
    }
    afterFrame();
  }
  harness_.touchUp(at(frame));
  return area->fishCount;
}

LevelResult Autoplayer::playLevel(int count, double maxSeconds) {
  engine::Director& director = engine::Director::instance();
  LevelResult result;
  const double start = harness_.gameTime();
  engine::Scene* scene = director.getRunningScene();
  PlayArea* area = harness_.findFirst<PlayArea>();
  if (!area) return result;
  result.jar = WhichJarCNT;
  result.poured = pour(count);

  const int failuresBefore = LevelFailedCounter;
  const bool decided = harness_.advanceUntil(
      [&] {
        afterFrame();
        if (director.getRunningScene() != scene) return true;
        result.puffed = area->puffedCount;
        return LevelFailedCounter != failuresBefore;
      },
      maxSeconds);
  result.gameSeconds = harness_.gameTime() - start;
  if (!decided) return result;
  if (LevelFailedCounter != failuresBefore) {
    result.outcome = HowFail == 1 ? Outcome::kNotEnough : Outcome::kOverfill;
    result.videoOffer = director.getRunningScene() == scene;
  } else {
    result.outcome = Outcome::kWon;
    result.puffed = CurrentScore;
  }
  return result;
}

std::uint32_t seedForDraw(int drawn, int whichJarCome) {
  for (std::uint32_t seed = 1; seed < 1000000; ++seed) {
    std::mt19937 random(seed);
    if (jars::drawNumber(whichJarCome, random) == drawn) return seed;
  }
  return 0;
}

}  // namespace autoplay
