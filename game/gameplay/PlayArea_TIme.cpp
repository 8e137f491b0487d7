// Time attack's own part of a play area: the time display (panel, bar and jar count), its
// tall-screen placement, the clock, and how a run goes on and ends.
//
// The end of the run (a failed jar or the clock at 0) stops everything that could still end the
// jar a second time, so the game-over screen opens once and a jar whose dial was filling when
// the time ran out does not count.

#include "gameplay/PlayArea_TIme.h"

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "app/ScreenParts.h"
#include "engine/label.h"
#include "engine/physics_scene.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"

namespace {

// The bar shows half the seconds left, in whole per cents: 199 and 198 both show 99.
float barPercent(int secondsLeft) { return static_cast<float>(secondsLeft / 2); }

}  // namespace

PlayArea_TIme::PlayArea_TIme()
    // The overfill strips of time attack are four fifths as wide as level mode's, and a filled
    // jar's celebration is kept short, as the clock runs on through it.
    : PlayAreaBase({.self = scenes::Screen::kTimeAttack,
                    .floorStripWidth = 4.0f,
                    .markersShownAtStart = true,
                    .winShowSeconds = 1.0f}) {}

std::unique_ptr<engine::Scene> PlayArea_TIme::createScene() {
  return ScreenLayer::buildScene<PlayArea_TIme>(engine::createPhysicsScene({0.0f, -300.0f}));
}

Hand_Indication*& PlayArea_TIme::hintSlot() { return _hndTPA; }

engine::PhysicsShapeCache*& PlayArea_TIme::shapeCacheSlot() { return shapeCache2; }

void PlayArea_TIme::addModeDisplay() {
  timePanel = screen::addSprite(this, "PAT_TimeProgress.png", {layout::centre().x, 0});
  // The jar count stands where level mode shows the level, off the dial: the icon first, the
  // number growing to the right of it, so that more digits never reach back over the icon.
  jarIcon = screen::addSprite(this, "PAT_JarIcon.png", layout::design(kStatusLeftX - 45, kStatusY));
  jarFillLabel = screen::addLabel(this, screen::format("%d", HowMuchJarFill), 50,
                                  layout::design(kStatusLeftX, kStatusY), kNumberColour);
  jarFillLabel->setAnchorPoint({0, 0.5f});
  timeBarBack = screen::addSprite(this, "PAT_Progress_back.png", layout::design(420, 110));

  // A bar that shrinks towards its left edge; it takes its frame's scale.
  auto bar = engine::ProgressTimer::create(engine::Sprite::create("PAT_Progress.png"));
  bar->setType(engine::ProgressType::kBar);
  bar->setMidpoint({0, 0});
  bar->setBarChangeRate({1, 0});
  // The time left from the first frame on: a new jar of a run under way never shows a full bar.
  bar->setPercentage(barPercent(ProgressTime));
  const engine::Size frame = timeBarBack->getContentSize();
  bar->setPosition(frame.width / 2, frame.height / 2);
  timeBar = timeBarBack->addChild(std::move(bar));

  schedule(&PlayArea_TIme::ReduceProgress, 1.0f);
}

void PlayArea_TIme::placeForTallScreen() {
  // The fish button goes up by 147 window units, and the time bar and its panel go down towards
  // the window's bottom edge; the head-up items at the top stay, as in level mode.
  fishButton->setPosition(46 * ScaleX(), 256 * ScaleY() + 147);
  timeBarBack->setPosition(layout::design(420, 20));
  timePanel->setPosition(layout::centre().x, -90 * ScaleY());
  PlayAreaBase::placeForTallScreen();
}

void PlayArea_TIme::ReduceProgress() {
  --ProgressTime;
  timeBar->setPercentage(barPercent(ProgressTime));
  if (ProgressTime > 0) return;
  // Out of time: the run ends in this tick, without the second's wait of a failed jar. A jar
  // that has already failed keeps its own reason.
  if (!isScheduled(&PlayArea_TIme::callLevelFail)) HowFail = HowFailed::kTimeUp;
  callLevelFail();
}

void PlayArea_TIme::countWin() {
  // The clock runs on: running out now ends the run with this jar counted.
  ++HowMuchJarFill;
}

void PlayArea_TIme::routeFailure() {
  stopJar();
  unschedule(&PlayArea_TIme::ReduceProgress);
  unschedule(&PlayArea_TIme::callLevelFail);
  scenes::replace(scenes::Screen::kGameOverTime);
}
