#include "launch_state.h"

#include "app/GameApp.h"
#include "app/GameGlobals.h"
#include "app/StartHook.h"

namespace autoplay {

void launchGame() {
  // The launch does not reset these: a fresh process starts with them.
  LevelCounter = 1;
  WhichJarCNT = 0;
  whichFishSelect = 1;
  HowFail = 0;
  CurrentScore = 0;
  LevelFailedCounter = 0;
  quillmoorStartHook(nullptr).finishLaunching();
}

}  // namespace autoplay
