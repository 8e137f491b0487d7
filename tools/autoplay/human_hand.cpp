#include "human_hand.h"

#include <algorithm>
#include <cmath>

#include "engine/testing/harness.h"
#include "gameplay/PlayArea.h"

namespace autoplay {

namespace {

// 0..1..0 over two passes, starting at `start` and going the way `rightward` says.
float sweep(const PourStyle& s, int frame) {
  const int pass = std::max(1, s.framesPerPass);
  const float startPhase = s.rightward ? s.start : 2.0f - s.start;
  float phase = std::fmod(startPhase + static_cast<float>(frame) / static_cast<float>(pass), 2.0f);
  if (phase > 1.0f) phase = 2.0f - phase;
  return s.bandFrom + (s.bandTo - s.bandFrom) * phase;
}

}  // namespace

HumanHand::HumanHand(std::mt19937& random) : random_(random) {
  // A touch screen reports every frame, a mouse or a slow phone every second or third.
  framesPerEvent_ = std::uniform_int_distribution<int>(1, 3)(random_);
}

PourStyle HumanHand::nextStyle() {
  auto uniform = [this](float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(random_);
  };
  auto integer = [this](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random_); };
  PourStyle s;
  s.framesPerPass = integer(24, 80);
  const float width = uniform(0.4f, 1.0f);
  s.bandFrom = uniform(0.0f, 1.0f - width);
  s.bandTo = s.bandFrom + width;
  s.start = uniform(0.0f, 1.0f);
  s.rightward = integer(0, 1) == 1;
  s.framesPerEvent = framesPerEvent_;
  if (uniform(0.0f, 1.0f) < 0.7f) {
    s.restAtFrame = integer(40, 150);
    s.restFrames = integer(10, 45);
  }
  s.heightOffset = uniform(-20.0f, 20.0f);
  return s;
}

int HumanHand::pour(engine::testing::Harness& harness, const PlayArea& area, const PourStyle& style,
                    const std::function<bool(int)>& lift, int mostFrames) const {
  // The finger works in the window; the mouth is given in the play area's own space.
  const auto at = [&](int frame) {
    const JarPlace& p = area.jarPlace;
    const float x = p.spawnMinX + (p.spawnMaxX - p.spawnMinX) * sweep(style, frame);
    return area.convertToWorldSpace({x, p.spawnY + style.heightOffset});
  };
  int held = 0;
  int moving = 0;  // frames the finger has swept (it stands still while it rests)
  harness.touchDown(at(moving));
  while (held < mostFrames && !lift(++held)) {
    const bool resting = style.restAtFrame >= 0 && held >= style.restAtFrame &&
                         held < style.restAtFrame + style.restFrames;
    if (!resting) ++moving;
    if (!resting && held % std::max(1, style.framesPerEvent) == 0) {
      harness.touchMove(at(moving));
    } else {
      harness.frames(1);
    }
  }
  harness.touchUp(at(moving));
  return held;
}

}  // namespace autoplay
