// The level's set-up: the jar draw, then every sprite and label in drawing order, the first-time
// hint, the tall-screen placement and the listeners.

#include "gameplay/PlayArea.h"

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "app/ScreenParts.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/label.h"
#include "engine/physics_scene.h"
#include "engine/physics_shape_cache.h"
#include "engine/progress_timer.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "gameplay/PlayAreaParts.h"
#include "hints/Hand_Indication.h"

namespace {

engine::Director& director() { return engine::Director::instance(); }

constexpr engine::Color4B kTitleColour{133, 153, 151, 255};

}  // namespace

std::unique_ptr<engine::Scene> PlayArea::createScene() {
  return ScreenLayer::buildScene<PlayArea>(engine::createPhysicsScene({0.0f, -300.0f}));
}

bool PlayArea::init() {
  whichFishSelect = engine::Director::instance().settings().getInt(SavedKey::kWhichFishSelected);

  _hndPA = addChild(Hand_Indication::create(), 50);

  chooseJar();

  shapeCache = engine::PhysicsShapeCache::getInstance();
  shapeCache->addShapesWithFile("PufferFish.plist");

  buildHeadUp();
  buildJar();
  buildFloorAndMarkers();

  backButton = playarea::addBackButton(this);
  fishButton = screen::addSprite(this, "PA_FIshBtn.png", layout::design(46, 256), 10);

  playarea::showFirstPlayHint(_hndPA);

  // The head-up items (status bar, dial, tick, labels, back button) keep the places the set-up
  // gave them. Lifting them by 147 window units first, as the tall-screen placement once did,
  // puts them above the window once the layer is squeezed to 0.78 about the centre and lifted by
  // 113: the status bar's centre would end at 1088 and the back button's at 1105 of 1024, out
  // of sight and out of reach of a finger. Unlifted they end at 974 and 990.
  if (isIphon5) layout::applyTallScreenFit(this, bgSprite);

  registerContactListener();
  finishInputSetup();
  return true;
}

void PlayArea::chooseJar() {
  const playarea::JarPlace place = playarea::chooseJar();
  spawnMinX = place.spawnMinX;
  spawnY = place.spawnY;
  spawnMaxX = place.spawnMaxX;
  capX = place.capX;
  capY = place.capY;
  jarX = place.jarX;
  jarY = place.jarY;
}

void PlayArea::buildHeadUp() {
  bgSprite = screen::addSprite(this, "PA_BG.png", layout::centre());
  statusBar = screen::addSprite(this, "PA_Status.png", {layout::centre().x, 959 * ScaleY()});
  progressBg = playarea::addDialFrame(this, progressBar);
  tickSprite = screen::addSprite(this, "PA_Right.png", layout::design(387, 933));
  tickSprite->setVisible(false);
  highScoreTitle = playarea::addHighScoreTitle(this);
  levelLabel =
      screen::addLabel(this, screen::format("Level : %d", LevelCounter), 25,
                       layout::design(playarea::kStatusLeftX, playarea::kStatusY), kTitleColour);
  bestScoreLabel = playarea::addBestScoreLabel(this);
}

void PlayArea::buildJar() {
  const playarea::JarBodies bodies = playarea::addJarBodies(
      this, shapeCache, WhichJarCNT, {spawnMinX, spawnY, spawnMaxX, capX, capY, jarX, jarY});
  tableSprite = bodies.table;
  jarSprite = bodies.jar;
  capSprite = bodies.cap;
  secondCapSprite = bodies.secondCap;
}

void PlayArea::buildFloorAndMarkers() {
  spawnPoint = playarea::addSpawnPoint(this);
  const auto strips = playarea::addFloorStrips(this, 5.0f);
  rightFloorZone = strips[0];
  leftFloorZone = strips[1];
  // Hidden until 0.5 s after the drop.
  fillMarkers = playarea::addFillMarkers(this, WhichJarCNT, false);
}

void PlayArea::registerContactListener() {
  auto listener = std::make_unique<engine::ContactListener>();
  listener->onContactBegin = [this](engine::PhysicsContact& c) { return onContactBegin(c); };
  director().dispatcher().addContactListener(std::move(listener), this);
}
