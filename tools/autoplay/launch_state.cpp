#include "launch_state.h"

#include "app/GameApp.h"
#include "app/GameGlobals.h"
#include "app/StartHook.h"

namespace autoplay {

void launchGame() {
  // The launch does not reset these: a fresh process starts with them.
  resetGameGlobals();
  quillmoorStartHook(nullptr).finishLaunching();
}

}  // namespace autoplay
