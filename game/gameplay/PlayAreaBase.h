#pragma once
// What both play areas are: a glass jar on a table, a finger that pours small fish along the
// jar's spawn line, fish that puff up on springs once the pour is dropped, and three fill
// markers that decide the jar. Level mode (PlayArea) and time attack (PlayArea_TIme) are this,
// with the few hooks below for what each does its own way.
//
// The members are public on purpose: the play area is the game's state, and the screens, the
// tests and the autoplayer read it as it is.
//
// Timers are keyed by the member function they call: every timer scheduled here names a
// member of this class, so `area->isScheduled(&PlayArea::FishTouchMethod)` finds it through
// either mode. A mode never redeclares one of these members (its own key would be another).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/SceneSwitch.h"
#include "app/ScreenLayer.h"
#include "engine/geometry.h"
#include "engine/key_code.h"

namespace engine {
class Label;
class PhysicsShapeCache;
class ProgressTimer;
class Sprite;
}  // namespace engine
class Hand_Indication;

/// Where the jar of a play area stands: its row of the jar table, scaled to window units.
struct JarPlace {
  float spawnMinX = 0, spawnY = 0, spawnMaxX = 0;  ///< the spawn line
  float capX = 0, capY = 0;                        ///< the cap
  float jarX = 0, jarY = 0;                        ///< the jar
};

class PlayAreaBase : public ScreenLayer {
 public:
  /// A jar holds at most this many fish.
  static constexpr int kMostFish = 150;
  /// A drop needs at least this many.
  static constexpr int kFewestFish = 10;
  /// Fish slots: 1..kMostFish, slot 0 never used.
  static constexpr std::size_t kFishSlots = kMostFish + 1;

  /// The set-up: jar choice, every sprite and label, the hint, the listeners. Returns true.
  bool init() override;
  /// Back key: a new main menu with a 0.5 s fade; nothing of the jar is kept.
  void onKeyReleased(engine::KeyCode code) override;
  /// While a play area runs, the phone's screen does not dim.
  void onEnter() override;
  void onExit() override;

  // ---- the pour (touch handlers and their gates) --------------------------------------------
  /// Buttons, and the start of the pour; always claims the touch.
  bool onTouchBegan(engine::Touch& touch) override;
  /// Pours: at most one fish per 0.04 s, on the spawn line under the finger.
  void onTouchMoved(engine::Touch& touch) override;
  /// Drops the pour when at least kFewestFish fish are in.
  void onTouchEnded(engine::Touch& touch) override;
  /// One-shot, 0.04 s after a fish was scheduled: spawning may go on.
  void MethodOn();

  // ---- fish ------------------------------------------------------------------------------------
  /// A small fish of picture `name` + ".png" at `position` (layer space), on a spring to the jar.
  /// A jar that holds kMostFish takes no more.
  void SpawnFish(const std::string& name, engine::Vec2 position);
  /// Spawns one small fish where the spawn point is now.
  void callFishSpawn();
  /// Puffs up the next fish (every 0.03 s after the drop); starts the end checks after the last.
  void PufferTextureChange();

  // ---- outcome -----------------------------------------------------------------------------
  /// Marker check, every 0.1 s from the first touch until the third marker is reached.
  void CollisionMethod();
  /// Overfill check, every 0.5 s after the last puff: a fish on a floor strip fails the jar.
  void FishTouchMethod();
  /// Not-enough check, once 5.0 s after the last puff.
  void NotEnoughMethod();
  /// The dial is full: the jar counts (level number, next jar unlocked, score, and what the mode
  /// adds) and the overfill check stops; the next jar comes once the win has been shown.
  void LevelCompleted();
  /// 1.0 s after a failed check (or at once when the time is up): where the mode goes on.
  void callLevelFail();

  // ---- members shared by both modes (each mode adds its own) --------------------------------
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
  bool isDropped = false;                          ///< the pour dropped: no input acts any more
  bool spawnLocked = false;                        ///< spawning paused for 0.04 s
  int puffedCount = 0;                             ///< fish puffed up so far
  engine::Sprite* spawnPoint = nullptr;            ///< invisible marker of the next spawn
  engine::Label* highScoreTitle = nullptr;         ///< "HIGH SCORE"
  engine::Label* bestScoreLabel = nullptr;         ///< saved best score, two digits at least
  engine::Label* pourCountLabel = nullptr;         ///< the live count: fish poured so far
  engine::Sprite* winBanner = nullptr;             ///< "PA_WinBanner.png", from the win's tick
  engine::Label* winLabel = nullptr;               ///< "Jar filled! 37 fish" on the banner
  engine::Sprite* backButton = nullptr;            ///< "back-button.png"
  engine::Sprite* fishButton = nullptr;            ///< "PA_FIshBtn.png"
  engine::Sprite* jarSprite = nullptr;             ///< "Fish_Jar_%d.png" with its body
  engine::Sprite* capSprite = nullptr;             ///< "PA_Cap_%d.png" with its body
  engine::Sprite* secondCapSprite = nullptr;       ///< jars 17, 21 and 33 only
  std::array<engine::Sprite*, kFishSlots> fish{};  ///< slots 1..fishCount; 0 never
  std::array<engine::Sprite*, 3> fillMarkers{};    ///< first one's tag counts the reached ones
  int fishCount = 0;                               ///< fish spawned (at most kMostFish)
  JarPlace jarPlace;                               ///< where the jar of this play area stands

 protected:
  /// What a mode holds constant.
  struct Rules {
    scenes::Screen self;       ///< the mode's own screen: the next jar is a new one of it
    float floorStripWidth;     ///< the overflow strips' width, in pictures
    bool markersShownAtStart;  ///< otherwise they show 0.5 s after the drop
    float winShowSeconds;      ///< from the tick of a win to the next jar: its celebration
  };
  explicit PlayAreaBase(Rules rules) : rules_(rules) {}

  /// Where the status bar shows the level number or the jar count (design units): left of the
  /// dial, clear of its ring and of the back button.
  static constexpr float kStatusLeftX = 205;
  static constexpr float kStatusY = 975;
  /// Where the pour's count starts (design units): right of the dial, left of the high score.
  static constexpr float kPourCountX = 500;
  /// The status bar's two inks: its titles ("HIGH SCORE", the level) and its numbers (the best
  /// score, the jar count).
  static constexpr engine::Color4B kTitleColour{133, 153, 151, 255};
  static constexpr engine::Color4B kNumberColour{69, 84, 142, 255};
  /// The collision bitmask of the jar's body (the caps have 1).
  static constexpr std::uint32_t kJarMask = 2;

  // ---- hooks: what a mode does its own way --------------------------------------------------
  /// Where the mode keeps its hint overlay and its shape cache for the rest of the game.
  virtual Hand_Indication*& hintSlot() = 0;
  virtual engine::PhysicsShapeCache*& shapeCacheSlot() = 0;
  /// The set-up's additions: a label in the status bar (after the high-score title), the
  /// mode's own display and clock (after the markers), the tall-screen placement (by default
  /// the fit alone) and the contact listener.
  virtual void addStatusLabel() {}
  virtual void addModeDisplay() {}
  virtual void placeForTallScreen();
  virtual void addContactListener() {}
  /// The pour's sound: started while the finger pours, stopped when it lifts.
  virtual void pourSound() {}
  virtual void stopPourSound() {}
  /// Played as a fish reaches a marker.
  virtual void markerChime() {}
  /// What the mode counts on a win, beyond what both count.
  virtual void countWin() {}
  /// Where a failed jar leads (the shape cache is already empty).
  virtual void routeFailure() = 0;

  /// Stops everything that could still end the jar: the dial and the three checks.
  void stopJar();

 private:
  void chooseJar();
  void buildHeadUp();
  void buildJar();
  void addPourCount();
  void showFirstPlayHint();
  void hideFirstPlayHint();
  void dropPour();
  void reachMarker(engine::Sprite* marker);
  void failJar(int howFail);
  static void teachAgainIfNew();
  void celebrateWin();
  void showNextJar();
  /// A short buzz at the end of a jar, when the sound switch is on.
  static void buzz(int milliseconds);

  Rules rules_;
};
