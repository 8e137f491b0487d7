#pragma once
// Process-wide game state through which the screens hand data to each other: a screen writes
// these (or a saved key), replaces itself, and the next screen reads them while it builds.
// All are touched on the main thread only, except the two rewarded-video flags below.

#include <atomic>

namespace engine {
class PhysicsShapeCache;
}
class Hand_Indication;

extern int LevelCounter;        ///< level number shown in level mode; starts at 1
extern int WhichJarCNT;         ///< jar (1..50) of the play area being built
extern int whichFishSelect;     ///< chosen fish skin (1..30)
extern int HowFail;             ///< last failure, one of HowFailed
extern int FailedJarFish;       ///< fish poured into the jar that ended the last game
extern int CurrentScore;        ///< puffer count of the last completed jar
extern int LevelFailedCounter;  ///< failed levels since launch; every fourth offers a video
extern int ProgressTime;        ///< time-attack seconds left (kTimeAttackSeconds at a start)
extern int HowMuchJarFill;      ///< jars filled in the current time-attack run
extern int isMusic;             ///< music switch, 1 on (not saved)
extern int isVocal;             ///< sound-effects switch, 1 on (not saved)
extern float Scale_XY;          ///< extra vertical factor of menu/shop/popup pictures
extern bool isIphon5;           ///< tall-screen device flag (set true at launch)
extern const char* AppActivityClassName;  ///< Java class of the activity the bridge calls
// The design names these two with a leading underscore, and the rest of the game knows them so.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern Hand_Indication* _hndPA;                ///< hint overlay of the level play area (not owning)
extern engine::PhysicsShapeCache* shapeCache;  ///< shape cache as the level play area got it
// NOLINTNEXTLINE(bugprone-reserved-identifier): the design's name, as above
extern Hand_Indication* _hndTPA;  ///< hint overlay of the time-attack play area (not owning)
extern engine::PhysicsShapeCache* shapeCache2;  ///< shape cache as time attack got it

// The rewarded-video flags: the ads plug-in may write them from its own thread while the
// screens read them every frame, so they are atomic.
extern std::atomic<int> isVideoFlag;      ///< state of the rewarded-video request (0 or 2)
extern std::atomic<bool> isVideoRunning;  ///< a rewarded video was watched to the end

/// Puts every variable above back to the value it has when the process starts (a second game
/// in one process — the autoplayer, tests — starts like a fresh launch).
void resetGameGlobals();

/// The clock of a time-attack run, in seconds; its bar shows half of it in per cent.
inline constexpr int kTimeAttackSeconds = 200;

/// The values of HowFail.
namespace HowFailed {
inline constexpr int kNotEnough = 1;
inline constexpr int kOverfill = 2;
/// The time-attack clock ran out while the jar was still in play.
inline constexpr int kTimeUp = 3;
}  // namespace HowFailed

/// Names of the saved keys (the settings store survives restarts).
namespace SavedKey {
inline constexpr const char* kFirstTimeLaunch = "PG_FirstTimeLaunch";
inline constexpr const char* kWhichJarCome = "WhichJarCome";
inline constexpr const char* kBestScore = "BestScore";
inline constexpr const char* kFishUnlock = "FishUnlock";
inline constexpr const char* kFirstOpenShop = "FirstOpenShop";
inline constexpr const char* kFirstIndication = "FirstIndication";
/// Failed jars still to be followed by the first-play hint: written 2 when an install shows the
/// hint for the first time; an install that showed it before this key existed has none.
inline constexpr const char* kFailHintsLeft = "FailHintsLeft";
inline constexpr const char* kWhichFishSelected = "WhichFishSelected";
/// "Fishopen_%d" for fish 1..30.
inline constexpr const char* kFishOpenPattern = "Fishopen_%d";
}  // namespace SavedKey
