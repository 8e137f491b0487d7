// The level's set-up: the jar draw, then every sprite and label in drawing order, the first-time
// hint, the tall-screen placement and the listeners.

#include "gameplay/PlayArea.h"

#include <cstdio>

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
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

constexpr const char* kFont = "COUTURE-BLD.ttf";
constexpr engine::Color4B kTitleColour{133, 153, 151, 255};
constexpr engine::Color4B kBestScoreColour{69, 84, 142, 255};

engine::Director& director() { return engine::Director::instance(); }

std::string format(const char* pattern, int value) {
  char text[48];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

engine::Sprite* addSprite(engine::Node* parent, const std::string& file, engine::Vec2 at,
                          int z = 0) {
  engine::Sprite* sprite = parent->addChild(engine::Sprite::create(file), z);
  sprite->setPosition(at);
  layout::setNormalScale(sprite);
  return sprite;
}

engine::Label* addLabel(engine::Node* parent, const std::string& text, float size, engine::Vec2 at,
                        engine::Color4B colour) {
  engine::Label* label = parent->addChild(engine::Label::create(text, kFont, size, true));
  label->setPosition(at);
  label->setTextColor(colour);
  layout::setNormalScale(label);
  return label;
}

// Attaches the named body from the shape cache; the cache also sets the sprite's anchor.
engine::Sprite* addBodySprite(engine::Node* parent, const std::string& file,
                              const std::string& body, engine::Vec2 at) {
  auto sprite = engine::Sprite::create(file);
  shapeCache->setBodyOnSprite(body, sprite.get());
  sprite->setPosition(at);
  layout::setNormalScale(sprite.get());
  return parent->addChild(std::move(sprite));
}

void setCollisionBitmask(engine::Node* node, std::uint32_t mask) {
  if (engine::PhysicsBody* body = engine::physicsBodyOf(node)) body->setCollisionBitmask(mask);
}

}  // namespace

std::unique_ptr<engine::Scene> PlayArea::createScene() {
  return ScreenLayer::buildScene<PlayArea>(engine::createPhysicsScene({0.0f, -300.0f}));
}

bool PlayArea::init() {
  engine::SettingsStore& saved = director().settings();
  whichFishSelect = saved.getInt(SavedKey::kWhichFishSelected);

  _hndPA = addChild(Hand_Indication::create(), 50);

  chooseJar();

  shapeCache = engine::PhysicsShapeCache::getInstance();
  shapeCache->addShapesWithFile("PufferFish.plist");

  buildHeadUp();
  buildJar();
  buildFloorAndMarkers();

  backButton = addSprite(this, "back-button.png", layout::design(40, 980));
  fishButton = addSprite(this, "PA_FIshBtn.png", layout::design(46, 256), 10);

  if (!saved.getBool(SavedKey::kFirstIndication)) {
    _hndPA->TowWayMove(layout::design(230, 500), layout::design(550, 500), 0, 0.5f, 0.9f, -1);
    saved.setBool(SavedKey::kFirstIndication, true);
    saved.flush();
  }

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
  const int unlocked = director().settings().getInt(SavedKey::kWhichJarCome);
  WhichJarCNT = jars::drawJar(unlocked, director().random());
  const JarLayout& row = jars::layoutOf(WhichJarCNT);
  spawnMinX = row.spawnMinX * ScaleX();
  spawnY = row.spawnY * ScaleY();
  spawnMaxX = row.spawnMaxX * ScaleX();
  capX = row.capX * ScaleX();
  capY = row.capY * ScaleY();
  jarX = row.jarX * ScaleX();
  jarY = row.jarY * ScaleY();
}

void PlayArea::buildHeadUp() {
  bgSprite = addSprite(this, "PA_BG.png", layout::centre());
  statusBar = addSprite(this, "PA_Status.png", {layout::centre().x, 959 * ScaleY()});
  progressBg = addSprite(this, "PA_Progress_BG.png", layout::design(387, 933));

  auto dial = engine::ProgressTimer::create(engine::Sprite::create("PA_Progress.png"));
  dial->setBarChangeRate({1, 0});
  dial->setType(engine::ProgressType::kRadial);
  dial->setMidpoint({0.5f, 0.5f});
  dial->setPercentage(0);
  const engine::Size frame = progressBg->getContentSize();
  dial->setPosition(frame.width / 2, frame.height / 2);
  progressBar = progressBg->addChild(std::move(dial));

  tickSprite = addSprite(this, "PA_Right.png", layout::design(387, 933));
  tickSprite->setVisible(false);

  highScoreTitle = addLabel(this, "HIGH SCORE", 25, layout::design(669, 1002), kTitleColour);
  levelLabel = addLabel(this, format("Level : %d", LevelCounter), 25,
                        {layout::centre().x, 1002 * ScaleY()}, kTitleColour);
  const int best = director().settings().getInt(SavedKey::kBestScore);
  bestScoreLabel =
      addLabel(this, format("%d", best), 40, layout::design(676, 965), kBestScoreColour);
  if (best <= 9) bestScoreLabel->setString(format("0%d", best));
}

void PlayArea::buildJar() {
  tableSprite = addBodySprite(this, "PA_Table.png", "PA_Table", {layout::centre().x, 0});

  jarSprite = addBodySprite(this, format("Fish_Jar_%d.png", WhichJarCNT),
                            format("Fish_Jar_%d", WhichJarCNT), {jarX, jarY});
  setCollisionBitmask(jarSprite, 2);

  capSprite = addBodySprite(this, format("PA_Cap_%d.png", WhichJarCNT),
                            format("PA_Cap_%d", WhichJarCNT), {capX, capY});
  setCollisionBitmask(capSprite, 1);

  if (auto second = jars::secondCapOf(WhichJarCNT)) {
    secondCapSprite = addBodySprite(this, second->picture, second->body,
                                    layout::design(second->position.x, second->position.y));
    setCollisionBitmask(secondCapSprite, 1);
  }
}

void PlayArea::buildFloorAndMarkers() {
  spawnPoint = addSprite(this, "Small_Fish.png", layout::design(267, 390));
  layout::setNormalScale(spawnPoint, 0.5f);
  spawnPoint->setVisible(false);

  rightFloorZone = addSprite(this, "PA_Dummy.png", layout::design(600, 50));
  rightFloorZone->setScale(5 * ScaleX(), ScaleY());
  rightFloorZone->setAnchorPoint({0, 0.5f});
  rightFloorZone->setVisible(false);

  leftFloorZone = addSprite(this, "PA_Dummy.png", layout::design(150, 50));
  leftFloorZone->setScale(5 * ScaleX(), ScaleY());
  leftFloorZone->setAnchorPoint({1, 0.5f});
  leftFloorZone->setVisible(false);

  for (engine::Sprite*& marker : fillMarkers) {
    marker = addSprite(this, "PA_ProgressStatus_1.png", layout::design(267, 415));
    marker->setTag(0);
    marker->setVisible(false);
  }
  const JarLayout& row = jars::layoutOf(WhichJarCNT);
  for (std::size_t m = 0; m < fillMarkers.size(); ++m) {
    fillMarkers[m]->setPosition(layout::design(row.markers[m].x, row.markers[m].y));
  }
}

void PlayArea::registerContactListener() {
  auto listener = std::make_unique<engine::ContactListener>();
  listener->onContactBegin = [this](engine::PhysicsContact& c) { return onContactBegin(c); };
  director().dispatcher().addContactListener(std::move(listener), this);
}
