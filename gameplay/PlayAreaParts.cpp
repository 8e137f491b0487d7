/*
 * Builds the nodes and bodies of a jar scene and runs its fish springs, fill tests and win
 * sequence, as free functions over state the caller holds. Nodes are handed to their parent by
 * addChild and come back as raw pointers, valid only while that parent keeps them. The place
 * chooseJar returns is what addJarBodies needs, so the draw comes first. Fish then enter through
 * spawnSmallFish, get a new body in puffUp, and have their boxes tested against markers and
 * strips. Progress lives in the marker sprites themselves, and the count markReached returns tells
 * the caller when to start fillDial.
 */
#include "gameplay/PlayAreaParts.h"

#include <cstdint>
#include <limits>

#include "app/GameGlobals.h"
#include "app/LayoutScale.h"
#include "app/ScreenParts.h"
#include "engine/actions.h"
#include "engine/audio_engine.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/physics_body.h"
#include "engine/physics_joint_distance.h"
#include "engine/physics_joint_spring.h"
#include "engine/physics_material.h"
#include "engine/physics_scene.h"
#include "engine/physics_shape_cache.h"
#include "engine/physics_world.h"
#include "engine/progress_actions.h"
#include "engine/progress_timer.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "gameplay/JarLayout.h"
#include "hints/Hand_Indication.h"

namespace playarea {

using screen::addLabel;
using screen::addSprite;
using screen::format;

namespace {

constexpr engine::Color4B kTitleColour{133, 153, 151, 255};
constexpr engine::Color4B kBestScoreColour{69, 84, 142, 255};
// A marker's node name doubles as its reached flag: markReached sets it and forEachCoveredMarker
// skips markers that carry it.
constexpr const char* kDone = "done";
constexpr float kDialSeconds = 8.0f;

// Body radii in window units (not scaled): the tall-screen radii are the ones the game runs with.
float smallRadius() { return isIphon5 ? 10.0f : 20.0f; }
float pufferRadius() { return isIphon5 ? 25.0f : 75.0f; }

// Base values for one spring; jarSpring multiplies both by its strength, so strength 2 gives
// stiffness 2 and damping 40.
constexpr float kSpringStiffness = 1.0f;
constexpr float kSpringDamping = 20.0f;
const engine::PhysicsMaterial kFishMaterial{0.1f, 0.5f, 0.5f};

std::unique_ptr<engine::PhysicsBody> fishBody(float radius) {
  return engine::PhysicsBody::createCircle(radius, kFishMaterial);
}

// `strength` springs in one: two identical springs pull and damp exactly as one of twice the
// stiffness and damping, and one constraint is half the solver's work.
engine::PhysicsJoint* jarSpring(engine::Sprite* jar, engine::Sprite* fishSprite,
                                float strength = 1.0f) {
  // Anchored at the middles of both bodies; its rest length is the distance between them now.
  return engine::PhysicsJointSpring::create(engine::physicsBodyOf(jar),
                                            engine::physicsBodyOf(fishSprite), {}, {},
                                            kSpringStiffness * strength, kSpringDamping * strength);
}

// Attaches the named body from the shape cache; the cache also sets the sprite's anchor.
engine::Sprite* addBodySprite(engine::Node* parent, engine::PhysicsShapeCache* cache,
                              const std::string& file, const std::string& body, engine::Vec2 at,
                              std::uint32_t mask = 0) {
  auto sprite = engine::Sprite::create(file);
  // The position set below refers to the anchor the cache has chosen, so a change to a shape's
  // anchor in the cache moves where the picture stands.
  cache->setBodyOnSprite(body, sprite.get());
  sprite->setPosition(at);
  layout::setNormalScale(sprite.get());
  // Mask 0 means the body keeps the mask it came with, as the table's does. A sprite left without
  // a body is still added, just without a mask.
  if (mask != 0) {
    if (engine::PhysicsBody* b = engine::physicsBodyOf(sprite.get())) b->setCollisionBitmask(mask);
  }
  return parent->addChild(std::move(sprite));
}

}  // namespace

JarPlace chooseJar() {
  engine::Director& director = engine::Director::instance();
  const int unlocked = director.settings().getInt(SavedKey::kWhichJarCome);
  // The draw goes into the global WhichJarCNT as well as the returned place, so both describe the
  // same jar until the next call.
  WhichJarCNT = jars::drawJar(unlocked, director.random());
  const JarLayout& row = jars::layoutOf(WhichJarCNT);
  // Each x takes ScaleX and each y ScaleY here, once. The results are window units and must not go
  // through layout::design again.
  return {row.spawnMinX * ScaleX(), row.spawnY * ScaleY(), row.spawnMaxX * ScaleX(),
          row.capX * ScaleX(),      row.capY * ScaleY(),   row.jarX * ScaleX(),
          row.jarY * ScaleY()};
}

JarBodies addJarBodies(engine::Node* layer, engine::PhysicsShapeCache* cache, int jar,
                       const JarPlace& place) {
  JarBodies bodies;
  bodies.table = addBodySprite(layer, cache, "PA_Table.png", "PA_Table", {layout::centre().x, 0});
  // Mask 2 is also how level mode's contact handler recognises the jar when it stops a fish
  // turning; changing it here means changing kJarMask there.
  bodies.jar = addBodySprite(layer, cache, format("Fish_Jar_%d.png", jar),
                             format("Fish_Jar_%d", jar), {place.jarX, place.jarY}, 2);
  bodies.cap = addBodySprite(layer, cache, format("PA_Cap_%d.png", jar), format("PA_Cap_%d", jar),
                             {place.capX, place.capY}, 1);
  // The second cap's position is still in design units, unlike `place`, hence the conversion. For
  // a jar without one, secondCap stays null.
  if (auto second = jars::secondCapOf(jar)) {
    bodies.secondCap = addBodySprite(layer, cache, second->picture, second->body,
                                     layout::design(second->position.x, second->position.y), 1);
  }
  return bodies;
}

engine::Sprite* addSpawnPoint(engine::Node* layer) {
  engine::Sprite* spawnPoint = addSprite(layer, "Small_Fish.png", layout::design(267, 390));
  layout::setNormalScale(spawnPoint, 0.5f);
  // Hidden, but its position is live data: callFishSpawn reads it for each new fish.
  spawnPoint->setVisible(false);
  return spawnPoint;
}

std::array<engine::Sprite*, 2> addFloorStrips(engine::Node* layer, float widthFactor) {
  // The right strip reaches right of x = 600, the left one left of x = 150.
  engine::Sprite* right = addSprite(layer, "PA_Dummy.png", layout::design(600, 50));
  right->setScale(widthFactor * ScaleX(), ScaleY());
  // With the anchor on its left edge the strip grows only to the right as widthFactor rises; the
  // left strip mirrors this with its anchor on the right edge.
  right->setAnchorPoint({0, 0.5f});
  right->setVisible(false);

  engine::Sprite* left = addSprite(layer, "PA_Dummy.png", layout::design(150, 50));
  left->setScale(widthFactor * ScaleX(), ScaleY());
  left->setAnchorPoint({1, 0.5f});
  left->setVisible(false);
  return {right, left};
}

std::array<engine::Sprite*, 3> addFillMarkers(engine::Node* layer, int jar, bool visible) {
  std::array<engine::Sprite*, 3> markers{};
  for (engine::Sprite*& marker : markers) {
    marker = addSprite(layer, "PA_ProgressStatus_1.png", layout::design(267, 415));
    // The first marker's tag is the running count of reached markers, so it has to start at 0.
    marker->setTag(0);
    marker->setVisible(visible);
  }
  // The position given at creation is only a starting value; the jar's row replaces it for all
  // three.
  const JarLayout& row = jars::layoutOf(jar);
  for (std::size_t m = 0; m < markers.size(); ++m) {
    markers[m]->setPosition(layout::design(row.markers[m].x, row.markers[m].y));
  }
  return markers;
}

engine::Sprite* addDialFrame(engine::Node* layer, engine::ProgressTimer*& dial) {
  engine::Sprite* frame = addSprite(layer, "PA_Progress_BG.png", layout::design(387, 933));
  auto timer = engine::ProgressTimer::create(engine::Sprite::create("PA_Progress.png"));
  timer->setBarChangeRate({1, 0});
  timer->setType(engine::ProgressType::kRadial);
  timer->setMidpoint({0.5f, 0.5f});
  timer->setPercentage(0);
  const engine::Size size = frame->getContentSize();
  // Half the frame's content size is its middle in the frame's own space, where the dial is placed
  // as its child.
  timer->setPosition(size.width / 2, size.height / 2);
  dial = frame->addChild(std::move(timer));
  return frame;
}

engine::Sprite* addBackButton(engine::Node* layer) {
  return addSprite(layer, "back-button.png", layout::design(40, 972));
}

engine::Label* addHighScoreTitle(engine::Node* layer) {
  return addLabel(layer, "HIGH SCORE", 25, layout::design(669, 1002), kTitleColour);
}

engine::Label* addBestScoreLabel(engine::Node* layer) {
  const int best = engine::Director::instance().settings().getInt(SavedKey::kBestScore);
  engine::Label* label =
      addLabel(layer, format("%d", best), 40, layout::design(676, 965), kBestScoreColour);
  // A single digit gets a leading zero: 7 shows as "07", while 12 stays "12".
  if (best <= 9) label->setString(format("0%d", best));
  return label;
}

engine::Sprite* spawnSmallFish(engine::Node* layer, engine::Sprite* jar, const std::string& name,
                               engine::Vec2 at) {
  auto sprite = engine::Sprite::create(name + ".png");
  sprite->setBody(fishBody(smallRadius()));
  sprite->setPosition(at);
  sprite->setScale(0.4f * ScaleX(), 0.4f * ScaleY());
  engine::Sprite* fish = layer->addChild(std::move(sprite), 0);
  // The spring comes last because its rest length is measured at creation: the fish must already
  // have its body and stand at `at`, or it would be pulled towards a wrong distance.
  engine::physicsWorldOf(layer)->addJoint(jarSpring(jar, fish));
  return fish;
}

// Must be called in spawn order. With three fish, the first gets a link to the second and a double
// spring; puffing the second replaces its body, which ends that link, and ties it to the third;
// the third has no `next`, so it gets a single spring and no link. A link therefore lasts one step
// only.
void puffUp(engine::Node* layer, engine::Sprite* jar, engine::Sprite* puffer,
            engine::Sprite* next) {
  puffer->setTexture(format("Puffer_Fish_%d.png", whichFishSelect));
  // The old body goes, and with it the spawn-time spring and the link the last step made.
  puffer->setBody(fishBody(pufferRadius()));
  // Puffed fish draw in front of the small ones, which were added at order 0.
  puffer->setLocalZOrder(1);
  engine::PhysicsWorld* world = engine::physicsWorldOf(layer);
  if (next) {
    // Held to the next, still small fish until that one puffs, and twice as firmly to the jar.
    world->addJoint(engine::PhysicsJointDistance::create(engine::physicsBodyOf(puffer),
                                                         engine::physicsBodyOf(next), {}, {}));
  }
  world->addJoint(jarSpring(jar, puffer, next ? 2.0f : 1.0f));
}

// Compares the nodes' boxes, not their physics bodies, so hidden sprites count too and a fish can
// touch with an empty corner of its picture.
bool touches(const engine::Node* a, const engine::Node* b) {
  return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

void forEachCoveredMarker(const std::array<engine::Sprite*, 201>& fish, int fishCount,
                          const std::array<engine::Sprite*, 3>& markers,
                          const std::function<void(engine::Sprite*)>& reach) {
  // Slot 0 is never filled, so the loop starts at 1; a fishCount of 0 does nothing.
  for (int i = 1; i <= fishCount; ++i) {
    for (engine::Sprite* marker : markers) {
      // The name is read afresh for each pair, so a marker that `reach` marks for one fish is
      // skipped for the fish after it. One fish may reach several markers in the same pass.
      if (marker->getName() != kDone && touches(fish[i], marker)) reach(marker);
    }
  }
}

// Call it once per marker, as nothing here stops a second call from counting twice. The count sits
// in markers[0] whichever marker was reached: if the third is covered first, markers[0] goes to
// tag 1 and 1 is returned.
int markReached(engine::Sprite* marker, const std::array<engine::Sprite*, 3>& markers) {
  marker->setVisible(true);
  marker->setTexture("PA_ProgressStatus_2.png");
  marker->setName(kDone);
  engine::Sprite* counter = markers[0];
  counter->setTag(counter->getTag() + 1);
  return counter->getTag();
}

// One sequence on the dial carries the whole win: `won` runs at 8 s and `next` at 9 s. Until then
// the dial, the tick and whatever the callbacks capture must stay alive.
void fillDial(engine::ProgressTimer* dial, engine::Sprite* tick, std::function<void()> won,
              std::function<void()> next) {
  namespace act = engine::actions;
  // The full dial turns into the large tick with the star chime, and stays so for a while: the
  // player sees and hears the win before the fade to the next jar begins.
  dial->runAction(act::sequence(act::progressFromTo(kDialSeconds, 0, 100),
                                act::callFunc([tick, won = std::move(won)] {
                                  tick->setVisible(true);
                                  engine::AudioEngine& audio = engine::Director::instance().audio();
                                  // Silences effects still playing first, so the chime is heard
                                  // alone.
                                  audio.stopAllEffects();
                                  audio.playEffect("Effect_star.mp3", false, 1.0f, 0.0f, 1.0f);
                                  won();
                                }),
                                act::delay(kWinShowSeconds), act::callFunc(std::move(next))));
}

bool anyFishOnStrips(const std::array<engine::Sprite*, 201>& fish, int fishCount,
                     const std::array<engine::Sprite*, 2>& strips) {
  for (int i = 1; i <= fishCount; ++i) {
    if (touches(fish[i], strips[0]) || touches(fish[i], strips[1])) return true;
  }
  return false;
}

// Only x is limited. On a line from 200 to 600, a finger at 700 gives 600, one at 150 gives 200,
// and 400 stays.
void moveSpawnPoint(engine::Sprite* spawnPoint, float x, float y, float minX, float maxX) {
  spawnPoint->setPosition(x, y);
  if (spawnPoint->getPositionX() >= maxX) {
    spawnPoint->setPositionX(maxX);
  } else if (spawnPoint->getPositionX() <= minX) {
    spawnPoint->setPositionX(minX);
  }
}

void revealMarkersLater(const std::array<engine::Sprite*, 3>& markers) {
  namespace act = engine::actions;
  for (engine::Sprite* marker : markers) {
    marker->runAction(act::sequence(act::delay(0.5f), act::show()));
  }
}

void unlockNextJar() {
  engine::SettingsStore& saved = engine::Director::instance().settings();
  // The count has no cap (the draw clamps it to the jars there are), but it must not wrap.
  const int unlocked = saved.getInt(SavedKey::kWhichJarCome);
  // Tested before adding, because signed overflow is undefined; at the largest int the saved value
  // simply stays.
  if (unlocked < std::numeric_limits<int>::max())
    saved.setInt(SavedKey::kWhichJarCome, unlocked + 1);
  saved.flush();
}

void showFirstPlayHint(Hand_Indication* hand) {
  engine::SettingsStore& saved = engine::Director::instance().settings();
  if (saved.getBool(SavedKey::kFirstIndication)) return;
  // The caption's x of 390 is the middle of the slide, halfway between 230 and 550; move them
  // together.
  hand->TowWayMove(layout::design(230, 500), layout::design(550, 500), 0, 0.5f, 0.9f, -1);
  // Under the hand's slide, in the glass: what to do, and what for.
  hand->ShowCaption(kFirstPlayCaption, layout::design(390, 330), 0.5f);
  // Saved as soon as the hint starts, so leaving before it is followed still uses it up.
  saved.setBool(SavedKey::kFirstIndication, true);
  saved.flush();
}

}  // namespace playarea
