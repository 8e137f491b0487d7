#pragma once
// Time attack: jars played one after another against one shared clock of ProgressTime seconds.
// Each jar is a fresh PlayArea_TIme scene played like a level-mode jar; a filled jar counts
// towards HowMuchJarFill and brings the next one, the first failed jar or the end of the clock
// ends the run. The clock shows as a shrinking bar at the bottom, the jar count at the top.
//
// The twin of PlayArea, without its level label, failure counter, video offer, pour and marker
// sounds and contact listener. The members are public for the same reason as PlayArea's.

#include <array>
#include <memory>
#include <string>

#include "app/GameGlobals.h"
#include "app/ScreenLayer.h"
#include "engine/geometry.h"
#include "engine/key_code.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

class PlayArea_TIme : public ScreenLayer {
 public:
  /// A scene with a physics world (gravity (0, -300)) holding a new time-attack play area.
  static std::unique_ptr<engine::Scene> createScene();

  /// The set-up: as level mode's, plus the time display and the clock. Returns true.
  bool init() override;
  /// Back key: a new main menu with a 0.5 s fade; nothing of the run is kept.
  void onKeyReleased(engine::KeyCode code) override;

  // ---- the pour --------------------------------------------------------------------------
  /// Buttons, and the start of the pour; always claims the touch.
  bool onTouchBegan(engine::Touch& touch) override;
  /// Pours, silently: at most one fish per 0.04 s, on the spawn line under the finger.
  void onTouchMoved(engine::Touch& touch) override;
  /// Drops the pour when at least 10 fish are in.
  void onTouchEnded(engine::Touch& touch) override;
  /// One-shot, 0.04 s after a fish was scheduled: spawning may go on.
  void MethodOn();

  // ---- fish ------------------------------------------------------------------------------
  /// A small fish of picture `name` + ".png" at `position` (layer space), on a spring to the jar.
  void SpawnFish(std::string name, engine::Vec2 position);
  /// Spawns one small fish where the spawn point is now.
  void callFishSpawn();
  /// Puffs up the next fish (every 0.03 s after the drop); starts the end checks after the last.
  void PufferTextureChange();

  // ---- outcome and clock -----------------------------------------------------------------
  /// Marker check, every 0.1 s from the first touch until the third marker is reached.
  void CollisionMethod();
  /// Overfill check, every 0.5 s after the last puff.
  void FishTouchMethod();
  /// Not-enough check, once 5.0 s after the last puff.
  void NotEnoughMethod();
  /// The clock: every 1.0 s one second less; at 0 the run ends.
  void ReduceProgress();
  /// The dial is full: the jar counts (one more in the count, the next jar unlocked) and the
  /// overfill check stops; the next jar comes once the win has been shown.
  void LevelCompleted();
  /// The run is over: the time-mode game-over screen.
  void callLevelFail();

  // ---- members, in the design's order ------------------------------------------------------
  // touchPoint is the screen base's.
  engine::Sprite* bgSprite = nullptr;              ///< "PA_BG.png"
  engine::Sprite* statusBar = nullptr;             ///< "PA_Status.png"
  engine::Sprite* rightFloorZone = nullptr;        ///< invisible overflow strip right of the table
  engine::Sprite* leftFloorZone = nullptr;         ///< invisible overflow strip left of the table
  engine::Sprite* progressBg = nullptr;            ///< dial frame "PA_Progress_BG.png"
  engine::ProgressTimer* progressBar = nullptr;    ///< radial dial, child of progressBg
  engine::Sprite* tickSprite = nullptr;            ///< "PA_Right.png", shown on a win
  engine::Sprite* tableSprite = nullptr;           ///< "PA_Table.png" with its body
  bool isPouring = false;                          ///< a pour is under way
  bool spawnLocked = false;                        ///< spawning paused for 0.04 s
  int puffedCount = 0;                             ///< fish puffed up so far
  engine::Sprite* spawnPoint = nullptr;            ///< invisible marker of the next spawn
  engine::Label* highScoreTitle = nullptr;         ///< "HIGH SCORE"
  engine::Label* bestScoreLabel = nullptr;         ///< saved best score, two digits at least
  engine::Sprite* timePanel = nullptr;             ///< "PAT_TimeProgress.png"
  engine::Sprite* timeBarBack = nullptr;           ///< "PAT_Progress_back.png", the bar's frame
  engine::ProgressTimer* timeBar = nullptr;        ///< "PAT_Progress.png" bar, child of the frame
  engine::Sprite* jarIcon = nullptr;               ///< "PAT_JarIcon.png"
  engine::Label* jarFillLabel = nullptr;           ///< HowMuchJarFill when the jar opened
  engine::Sprite* backButton = nullptr;            ///< "back-button.png"
  engine::Sprite* fishButton = nullptr;            ///< "PA_FIshBtn.png"
  engine::Sprite* jarSprite = nullptr;             ///< "Fish_Jar_%d.png" with its body
  engine::Sprite* capSprite = nullptr;             ///< "PA_Cap_%d.png" with its body
  engine::Sprite* secondCapSprite = nullptr;       ///< jars 17, 21 and 33 only
  std::array<engine::Sprite*, 201> fish{};         ///< slots 1..fishCount; 0 never
  std::array<engine::Sprite*, 3> fillMarkers{};    ///< first one's tag counts the reached ones
  int fishCount = 0;                               ///< fish spawned (at most kMostFish)
  float spawnMinX = 0, spawnY = 0, spawnMaxX = 0;  ///< spawn line, scaled
  float capX = 0, capY = 0;                        ///< cap position, scaled
  float jarX = 0, jarY = 0;                        ///< jar position, scaled

  /// A jar holds at most this many fish.
  static constexpr int kMostFish = 150;
  /// A drop needs at least this many.
  static constexpr int kFewestFish = 10;
  /// The clock of a run, in seconds; the bar shows half of it in percent.
  static constexpr int kRunSeconds = kTimeAttackSeconds;

 private:
  void buildHeadUp();
  void buildJar();
  void buildTimeDisplay();
  void placeForTallScreen();
  void dropPour();
  void failJar(int howFail);
  void showNextJar();
  void stopJar();
};
