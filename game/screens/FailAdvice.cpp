/*
 * Turns the globals describing the last failed jar into a line of advice and plays the loss sound
 * with it.
 */
#include "screens/FailAdvice.h"

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "app/ScreenParts.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/label.h"

namespace {

// The popup's own dark ink, as its titles.
constexpr engine::Color4B kAdviceColour{69, 84, 142, 255};

const char* direction(int howFail) {
  switch (howFail) {
    case HowFailed::kNotEnough:
      return "pour longer";
    case HowFailed::kTimeUp:
      return "out of time";
    default:
      // Any unlisted code lands here too, so the text is never null.
      return "lift sooner";
  }
}

}  // namespace

std::string failAdvice(int howFail, int fish) {
  return std::to_string(fish) + " fish: " + direction(howFail);
}

// Reads both globals once, so they must be set before the popup is built.
engine::Label* addFailAdvice(engine::Node* popup, float x, float y) {
  engine::Director::instance().audio().playEffect("jar_lost.mp3", false, 1.0f, 0.0f, 1.0f);
  return screen::addLabel(popup, failAdvice(HowFail, FailedJarFish), 40, layout::design(x, y),
                          kAdviceColour);
}
