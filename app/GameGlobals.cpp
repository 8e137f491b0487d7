/*
 * Holds the game's mutable global state and puts it back to its starting values on request. Apart
 * from AppActivityClassName, which is not reset, each starting value stands both in its definition
 * and in resetGameGlobals, so the two must be changed together.
 */
#include "app/GameGlobals.h"

int LevelCounter = 1;
int WhichJarCNT = 0;
int whichFishSelect = 1;
int HowFail = 0;
int FailedJarFish = 0;
int CurrentScore = 0;
int LevelFailedCounter = 0;
int ProgressTime = kTimeAttackSeconds;
int HowMuchJarFill = 0;
int isMusic = 1;
int isVocal = 1;
float Scale_XY = 1.0f;
bool isIphon5 = false;
std::atomic<int> isVideoFlag{0};
std::atomic<bool> isVideoRunning{false};
const char* AppActivityClassName = "org/quillmoor/game/AppActivity";
Hand_Indication* _hndPA = nullptr;
engine::PhysicsShapeCache* shapeCache = nullptr;
Hand_Indication* _hndTPA = nullptr;
engine::PhysicsShapeCache* shapeCache2 = nullptr;

void resetGameGlobals() {
  LevelCounter = 1;
  WhichJarCNT = 0;
  whichFishSelect = 1;
  HowFail = 0;
  FailedJarFish = 0;
  CurrentScore = 0;
  LevelFailedCounter = 0;
  ProgressTime = kTimeAttackSeconds;
  HowMuchJarFill = 0;
  isMusic = 1;
  isVocal = 1;
  Scale_XY = 1.0f;
  isIphon5 = false;
  // The two flags are separate atomic stores, so another thread can see one reset before the
  // other.
  isVideoFlag = 0;
  isVideoRunning = false;
  // Pointers are only cleared; nothing they point to is deleted here.
  _hndPA = nullptr;
  shapeCache = nullptr;
  _hndTPA = nullptr;
  shapeCache2 = nullptr;
}
