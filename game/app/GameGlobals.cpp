#include "app/GameGlobals.h"

// Every global the game resets, with its value at launch: each said once, for both the definition
// and resetGameGlobals().
// _hndPA and _hndTPA are the design's names, leading underscore and all.
// NOLINTBEGIN(bugprone-reserved-identifier)
#define QUILL_RESETTABLE_GLOBALS(X)                  \
  X(int, LevelCounter, 1)                            \
  X(int, WhichJarCNT, 0)                             \
  X(int, whichFishSelect, 1)                         \
  X(int, HowFail, 0)                                 \
  X(int, FailedJarFish, 0)                           \
  X(int, CurrentScore, 0)                            \
  X(int, LevelFailedCounter, 0)                      \
  X(int, ProgressTime, kTimeAttackSeconds)           \
  X(int, HowMuchJarFill, 0)                          \
  X(int, isMusic, 1)                                 \
  X(int, isVocal, 1)                                 \
  X(float, Scale_XY, 1.0f)                           \
  X(bool, isIphon5, false)                           \
  X(std::atomic<int>, isVideoFlag, 0)                \
  X(std::atomic<bool>, isVideoRunning, false)        \
  X(Hand_Indication*, _hndPA, nullptr)               \
  X(engine::PhysicsShapeCache*, shapeCache, nullptr) \
  X(Hand_Indication*, _hndTPA, nullptr)              \
  X(engine::PhysicsShapeCache*, shapeCache2, nullptr)
// NOLINTEND(bugprone-reserved-identifier)

#define QUILL_DEFINE_GLOBAL(type, name, value) type name = value;
QUILL_RESETTABLE_GLOBALS(QUILL_DEFINE_GLOBAL)
#undef QUILL_DEFINE_GLOBAL

const char* AppActivityClassName = "org/quillmoor/game/AppActivity";

void resetGameGlobals() {
#define QUILL_RESET_GLOBAL(type, name, value) name = value;
  QUILL_RESETTABLE_GLOBALS(QUILL_RESET_GLOBAL)
#undef QUILL_RESET_GLOBAL
}
