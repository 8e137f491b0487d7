#pragma once
// Level mode: a glass jar on a table, a finger that pours small fish along the jar's spawn line,
// fish that puff up on springs once the pour is dropped, and three fill markers that decide the
// level. Every level is a fresh PlayArea scene.
//
// The members are public on purpose: the play area is the game's state, and the screens, the
// tests and the autoplayer read it as it is.

#include <array>
#include <memory>
#include <string>

#include "app/ScreenLayer.h"
#include "engine/geometry.h"
#include "engine/key_code.h"

namespace engine {
class Label;
class PhysicsContact;
class ProgressTimer;
class Sprite;
}  // namespace engine

class PlayArea : public ScreenLayer {
 public:
  /// A scene with a physics world (gravity (0, -300)) holding a new play area.
  static std::unique_ptr<engine::Scene> createScene();

  /// The set-up: jar choice, every sprite and label, the hint, the listeners. Returns true.
  bool init() override;
  /// Back key: a new main menu with a 0.5 s fade.
  void onKeyReleased(engine::KeyCode code) override;

  // ---- the pour (touch handlers and their gates) --------------------------------------------
  /// Buttons, and the start of the pour; always claims the touch.
  bool onTouchBegan(engine::Touch& touch) override;
  /// Pours: at most one fish per 0.04 s, on the spawn line under the finger.
  void onTouchMoved(engine::Touch& touch) override;
  /// Drops the pour when at least 10 fish are in.
  void onTouchEnded(engine::Touch& touch) override;
  /// One-shot, 0.04 s after a fish was scheduled: spawning may go on.
  void MethodOn();
  /// One-shot, 1.0 s after the pour sound started: it may start again.
  void SoundMethod();

  // ---- fish ------------------------------------------------------------------------------------
  /// A small fish of picture `name` + ".png" at `position` (layer space), on a spring to the jar.
  void SpawnFish(std::string name, engine::Vec2 position);
  /// Spawns one small fish where the spawn point is now.
  void callFishSpawn();
  /// Puffs up the next fish (every 0.03 s after the drop); starts the end checks after the last.
  void PufferTextureChange();

  // ---- outcome -----------------------------------------------------------------------------
  /// A fish touching the jar stops turning. Accepts every contact.
  bool onContactBegin(engine::PhysicsContact& contact);
  /// Marker check, every 0.1 s from the first touch until the third marker is reached.
  void CollisionMethod();
  /// Overfill check, every 0.5 s after the last puff: a fish on a floor strip fails the level.
  void FishTouchMethod();
  /// Not-enough check, once 5.0 s after the last puff.
  void NotEnoughMethod();
  /// The dial is full: the level counts (level number, next jar unlocked, score) and the
  /// overfill check stops; the next level comes once the win has been shown.
  void LevelCompleted();
  /// 1.0 s after a failed check: the game-over screen, or the video offer every fourth time.
  void callLevelFail();

  // ---- members, in the design's order ---------------------------------------------------------
  // touchPoint is the screen base's.
  engine::Sprite* bgSprite = nullptr;              ///< "PA_BG.png"
  engine::Sprite* statusBar = nullptr;             ///< "PA_Status.png"
  engine::Sprite* rightFloorZone = nullptr;        ///< invisible overflow strip right of the table
  engine::Sprite* leftFloorZone = nullptr;         ///< invisible overflow strip left of the table
  engine::Sprite* progressBg = nullptr;            ///< dial frame "PA_Progress_BG.png"
  engine::ProgressTimer* progressBar = nullptr;    ///< radial dial, child of progressBg
  engine::Sprite* tickSprite = nullptr;            ///< "PA_Right.png", shown on a win
  engine::Label* levelLabel = nullptr;             ///< "Level : %d"
  engine::Sprite* backButton = nullptr;            ///< "back-button.png"
  engine::Sprite* fishButton = nullptr;            ///< "PA_FIshBtn.png"
  engine::Sprite* tableSprite = nullptr;           ///< "PA_Table.png" with its body
  bool isPouring = false;                          ///< a pour is under way
  bool spawnLocked = false;                        ///< spawning paused for 0.04 s
  int puffedCount = 0;                             ///< fish puffed up so far
  engine::Sprite* spawnPoint = nullptr;            ///< invisible marker of the next spawn
  bool soundLocked = false;                        ///< the pour sound started less than 1 s ago
  engine::Label* highScoreTitle = nullptr;         ///< "HIGH SCORE"
  engine::Label* bestScoreLabel = nullptr;         ///< saved best score, two digits at least
  engine::Sprite* jarSprite = nullptr;             ///< "Fish_Jar_%d.png" with its body
  engine::Sprite* capSprite = nullptr;             ///< "PA_Cap_%d.png" with its body
  engine::Sprite* secondCapSprite = nullptr;       ///< jars 17, 21 and 33 only
  std::array<engine::Sprite*, 201> fish{};         ///< slots 1..fishCount; 0 never
  std::array<engine::Sprite*, 3> fillMarkers{};    ///< first one's tag counts the reached ones
  int fishCount = 0;                               ///< fish spawned (at most kMostFish)
  float spawnMinX = 0, spawnY = 0, spawnMaxX = 0;  ///< spawn line, scaled
  float capX = 0, capY = 0;                        ///< cap position, scaled
  float jarX = 0, jarY = 0;                        ///< jar position, scaled

  /// A level holds at most this many fish.
  static constexpr int kMostFish = 150;
  /// A drop needs at least this many.
  static constexpr int kFewestFish = 10;

 private:
  void chooseJar();
  void buildHeadUp();
  void buildJar();
  void buildFloorAndMarkers();
  void registerContactListener();
  void dropPour();
  void failLevel(int howFail);
  void showNextLevel();
  void reachMarker(engine::Sprite* marker);
};
