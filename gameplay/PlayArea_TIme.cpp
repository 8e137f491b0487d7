// The time-attack jar's set-up: the level-mode jar, table, labels and buttons, the time display
// (panel, bar and jar count), the tall-screen placement and the clock.

#include "gameplay/PlayArea_TIme.h"

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "app/ScreenParts.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/physics_scene.h"
#include "engine/physics_shape_cache.h"
#include "engine/progress_timer.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "gameplay/PlayAreaParts.h"
#include "hints/Hand_Indication.h"

namespace {

// The overfill strips of time attack are four fifths as wide as level mode's.
constexpr float kFloorStripWidth = 4.0f;
constexpr engine::Color4B kJarCountColour{69, 84, 142, 255};

}  // namespace

std::unique_ptr<engine::Scene> PlayArea_TIme::createScene() {
  return ScreenLayer::buildScene<PlayArea_TIme>(engine::createPhysicsScene({0.0f, -300.0f}));
}

bool PlayArea_TIme::init() {
  whichFishSelect = engine::Director::instance().settings().getInt(SavedKey::kWhichFishSelected);

  _hndTPA = addChild(Hand_Indication::create(), 50);

  const playarea::JarPlace place = playarea::chooseJar();
  spawnMinX = place.spawnMinX;
  spawnY = place.spawnY;
  spawnMaxX = place.spawnMaxX;
  capX = place.capX;
  capY = place.capY;
  jarX = place.jarX;
  jarY = place.jarY;

  shapeCache2 = engine::PhysicsShapeCache::getInstance();
  shapeCache2->addShapesWithFile("PufferFish.plist");

  buildHeadUp();
  buildJar();
  buildTimeDisplay();

  backButton = playarea::addBackButton(this);
  fishButton = screen::addSprite(this, "PA_FIshBtn.png", layout::design(46, 256), 10);

  playarea::showFirstPlayHint(_hndTPA);

  if (isIphon5) placeForTallScreen();

  // No contact listener: a fish touching the jar keeps turning in time attack.
  finishInputSetup();
  return true;
}

void PlayArea_TIme::buildHeadUp() {
  bgSprite = screen::addSprite(this, "PA_BG.png", layout::centre());
  statusBar = screen::addSprite(this, "PA_Status.png", {layout::centre().x, 959 * ScaleY()});
  progressBg = playarea::addDialFrame(this, progressBar);
  tickSprite = screen::addSprite(this, "PA_Right.png", layout::design(387, 933));
  tickSprite->setVisible(false);
  highScoreTitle = playarea::addHighScoreTitle(this);
  bestScoreLabel = playarea::addBestScoreLabel(this);
}

void PlayArea_TIme::buildJar() {
  const playarea::JarBodies bodies = playarea::addJarBodies(
      this, shapeCache2, WhichJarCNT, {spawnMinX, spawnY, spawnMaxX, capX, capY, jarX, jarY});
  tableSprite = bodies.table;
  jarSprite = bodies.jar;
  capSprite = bodies.cap;
  secondCapSprite = bodies.secondCap;

  spawnPoint = playarea::addSpawnPoint(this);
  const auto strips = playarea::addFloorStrips(this, kFloorStripWidth);
  rightFloorZone = strips[0];
  leftFloorZone = strips[1];
  // Visible from the start, unlike level mode's.
  fillMarkers = playarea::addFillMarkers(this, WhichJarCNT, true);
}

void PlayArea_TIme::buildTimeDisplay() {
  timePanel = screen::addSprite(this, "PAT_TimeProgress.png", {layout::centre().x, 0});
  // The jar count stands where level mode shows the level, off the dial: the icon first, the
  // number growing to the right of it, so that more digits never reach back over the icon.
  jarIcon = screen::addSprite(this, "PAT_JarIcon.png",
                              layout::design(playarea::kStatusLeftX - 45, playarea::kStatusY));
  jarFillLabel =
      screen::addLabel(this, screen::format("%d", HowMuchJarFill), 50,
                       layout::design(playarea::kStatusLeftX, playarea::kStatusY), kJarCountColour);
  jarFillLabel->setAnchorPoint({0, 0.5f});
  timeBarBack = screen::addSprite(this, "PAT_Progress_back.png", layout::design(420, 110));

  // A bar that shrinks towards its left edge; it takes its frame's scale.
  auto bar = engine::ProgressTimer::create(engine::Sprite::create("PAT_Progress.png"));
  bar->setType(engine::ProgressType::kBar);
  bar->setMidpoint({0, 0});
  bar->setBarChangeRate({1, 0});
  bar->setPercentage(100);
  const engine::Size frame = timeBarBack->getContentSize();
  bar->setPosition(frame.width / 2, frame.height / 2);
  timeBar = timeBarBack->addChild(std::move(bar));

  // A new jar starts with a full bar and shows the true time from its first tick on.
  schedule(&PlayArea_TIme::ReduceProgress, 1.0f);
}

void PlayArea_TIme::placeForTallScreen() {
  // The fish button goes up by 147 window units, and the time bar and its panel go down towards
  // the window's bottom edge. The head-up items at the top keep their set-up places, as in level
  // mode: lifted by 147 before the layer's fit they would all end above the window's top edge
  // (the jar count at 1109, the back button at 1105 of 1024), and the back button could not be
  // touched.
  fishButton->setPosition(46 * ScaleX(), 256 * ScaleY() + 147);
  timeBarBack->setPosition(layout::design(420, 20));
  timePanel->setPosition(layout::centre().x, -90 * ScaleY());
  layout::applyTallScreenFit(this, bgSprite);
}
