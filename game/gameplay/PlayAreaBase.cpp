// The set-up of a play area: the jar draw, then every sprite and label in drawing order, the
// first-play hint, the tall-screen placement and the listeners, with the mode's additions where
// its hooks say.

#include "gameplay/PlayAreaBase.h"

#include <cstdint>

#include "app/FishSkin.h"
#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "app/ScreenParts.h"
#include "engine/debug_log.h"
#include "engine/device_feedback.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/physics_body.h"
#include "engine/physics_scene.h"
#include "engine/physics_shape_cache.h"
#include "engine/progress_timer.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "gameplay/JarLayout.h"
#include "hints/Hand_Indication.h"

namespace {

engine::SettingsStore& saved() { return engine::Director::instance().settings(); }

// The collision bitmask of the caps' bodies.
constexpr std::uint32_t kCapMask = 1;
constexpr const char* kShapeFile = "PufferFish.plist";

// Attaches the named body from the shape cache; the cache also sets the sprite's anchor.
engine::Sprite* addBodySprite(engine::Node* parent, engine::PhysicsShapeCache* cache,
                              const std::string& file, const std::string& body, engine::Vec2 at,
                              std::uint32_t mask = 0) {
  auto sprite = engine::Sprite::create(file);
  // Without its body the picture still shows; the fish fall through it.
  if (!cache->setBodyOnSprite(body, sprite.get())) {
    engine::errorLog("PlayArea",
                     "no body " + body + " in " + kShapeFile + ": " + file + " stands without one");
  }
  sprite->setPosition(at);
  layout::setNormalScale(sprite.get());
  if (mask != 0) {
    if (engine::PhysicsBody* b = engine::physicsBodyOf(sprite.get())) b->setCollisionBitmask(mask);
  }
  return parent->addChild(std::move(sprite));
}

// An invisible overflow strip of `width` pictures at design (x, 50), reaching away from x on
// the side `anchorX` says.
engine::Sprite* addFloorStrip(engine::Node* layer, float x, float anchorX, float width) {
  engine::Sprite* strip = screen::addSprite(layer, "PA_Dummy.png", layout::design(x, 50));
  strip->setScale(width * ScaleX(), ScaleY());
  strip->setAnchorPoint({anchorX, 0.5f});
  strip->setVisible(false);
  return strip;
}

// "PA_Progress_BG.png" at (387, 933) with its radial dial at 0 % as a child.
engine::Sprite* addDialFrame(engine::Node* layer, engine::ProgressTimer*& dial) {
  engine::Sprite* frame = screen::addSprite(layer, "PA_Progress_BG.png", layout::design(387, 933));
  auto timer = engine::ProgressTimer::create(engine::Sprite::create("PA_Progress.png"));
  timer->setBarChangeRate({1, 0});
  timer->setType(engine::ProgressType::kRadial);
  timer->setMidpoint({0.5f, 0.5f});
  timer->setPercentage(0);
  const engine::Size size = frame->getContentSize();
  timer->setPosition(size.width / 2, size.height / 2);
  dial = frame->addChild(std::move(timer));
  return frame;
}

// The saved best score at (676, 965), two digits at least, in `colour`.
engine::Label* addBestScoreLabel(engine::Node* layer, engine::Color4B colour) {
  const int best = saved().getInt(SavedKey::kBestScore);
  engine::Label* label =
      screen::addLabel(layer, screen::format("%d", best), 40, layout::design(676, 965), colour);
  if (best <= 9) label->setString(screen::format("0%d", best));
  return label;
}

}  // namespace

void PlayAreaBase::onEnter() {
  ScreenLayer::onEnter();
  engine::Director::instance().deviceFeedback().holdScreenOn();
}

void PlayAreaBase::onExit() {
  engine::Director::instance().deviceFeedback().releaseScreenOn();
  ScreenLayer::onExit();
}

bool PlayAreaBase::init() {
  whichFishSelect = savedFishSkin();

  hintSlot() = addChild(Hand_Indication::create(), 50);

  chooseJar();

  engine::PhysicsShapeCache* cache = engine::PhysicsShapeCache::getInstance();
  shapeCacheSlot() = cache;
  if (!cache->addShapesWithFile(kShapeFile)) {
    engine::errorLog("PlayArea", std::string(kShapeFile) +
                                     " did not load: the table, the jar and "
                                     "its caps have no bodies");
  }

  buildHeadUp();
  buildJar();
  addModeDisplay();

  // At (40, 972): low enough that its top edge stays inside the window once the layer is
  // squeezed and lifted for the tall screen (at 980 it would pass it by 4 units).
  backButton = screen::addSprite(this, "back-button.png", layout::design(40, 972));
  fishButton = screen::addSprite(this, "PA_FIshBtn.png", layout::design(46, 256), 10);

  showFirstPlayHint();

  if (isIphon5) placeForTallScreen();

  addContactListener();
  finishInputSetup();
  return true;
}

void PlayAreaBase::chooseJar() {
  engine::Director& director = engine::Director::instance();
  WhichJarCNT =
      jars::drawJar(director.settings().getInt(SavedKey::kWhichJarCome), director.random());
  const JarLayout& row = jars::layoutOf(WhichJarCNT);
  jarPlace = {row.spawnMinX * ScaleX(), row.spawnY * ScaleY(), row.spawnMaxX * ScaleX(),
              row.capX * ScaleX(),      row.capY * ScaleY(),   row.jarX * ScaleX(),
              row.jarY * ScaleY()};
}

void PlayAreaBase::buildHeadUp() {
  bgSprite = screen::addSprite(this, "PA_BG.png", layout::centre());
  statusBar = screen::addSprite(this, "PA_Status.png", {layout::centre().x, 959 * ScaleY()});
  progressBg = addDialFrame(this, progressBar);
  tickSprite = screen::addSprite(this, "PA_Right.png", layout::design(387, 933));
  tickSprite->setVisible(false);
  highScoreTitle =
      screen::addLabel(this, "HIGH SCORE", 25, layout::design(669, 1002), kTitleColour);
  addStatusLabel();
  bestScoreLabel = addBestScoreLabel(this, kNumberColour);
  addPourCount();
}

void PlayAreaBase::addPourCount() {
  // A small fish and the number poured, in the status bar where it never covers the jar or sits
  // under the finger; hidden until the first fish and again once the jar is decided.
  pourCountLabel =
      screen::addLabel(this, "0", 50, layout::design(kPourCountX, kStatusY), kNumberColour);
  pourCountLabel->setAnchorPoint({0, 0.5f});
  auto icon = engine::Sprite::create("Small_Fish.png");
  icon->setScale(0.7f);
  const engine::Size text = pourCountLabel->getContentSize();
  icon->setPosition(-icon->getContentSize().width * 0.4f, text.height / 2);
  pourCountLabel->addChild(std::move(icon));
  pourCountLabel->setVisible(false);
}

void PlayAreaBase::buildJar() {
  const int jar = WhichJarCNT;
  engine::PhysicsShapeCache* cache = shapeCacheSlot();
  tableSprite = addBodySprite(this, cache, "PA_Table.png", "PA_Table", {layout::centre().x, 0});
  jarSprite =
      addBodySprite(this, cache, screen::format("Fish_Jar_%d.png", jar),
                    screen::format("Fish_Jar_%d", jar), {jarPlace.jarX, jarPlace.jarY}, kJarMask);
  capSprite =
      addBodySprite(this, cache, screen::format("PA_Cap_%d.png", jar),
                    screen::format("PA_Cap_%d", jar), {jarPlace.capX, jarPlace.capY}, kCapMask);
  if (auto second = jars::secondCapOf(jar)) {
    secondCapSprite =
        addBodySprite(this, cache, second->picture, second->body,
                      layout::design(second->position.x, second->position.y), kCapMask);
  }

  spawnPoint = screen::addSprite(this, "Small_Fish.png", layout::design(267, 390));
  layout::setNormalScale(spawnPoint, 0.5f);
  spawnPoint->setVisible(false);

  // The right strip reaches right of x = 600, the left one left of x = 150.
  rightFloorZone = addFloorStrip(this, 600, 0, rules_.floorStripWidth);
  leftFloorZone = addFloorStrip(this, 150, 1, rules_.floorStripWidth);

  const JarLayout& row = jars::layoutOf(jar);
  for (std::size_t m = 0; m < fillMarkers.size(); ++m) {
    engine::Sprite* marker = screen::addSprite(this, "PA_ProgressStatus_1.png",
                                               layout::design(row.markers[m].x, row.markers[m].y));
    marker->setTag(0);
    marker->setVisible(rules_.markersShownAtStart);
    fillMarkers[m] = marker;
  }
}

void PlayAreaBase::placeForTallScreen() {
  // The head-up items (status bar, dial, tick, labels, back button) keep the places the set-up
  // gave them. Lifted by 147 window units first, they would end above the window once the layer
  // is squeezed to 0.78 about the centre and lifted by 113: the status bar's centre at 1088 and
  // the back button's at 1105 of 1024, out of sight and out of reach of a finger. Unlifted they
  // end at 974 and 990.
  layout::applyTallScreenFit(this, bgSprite);
}
