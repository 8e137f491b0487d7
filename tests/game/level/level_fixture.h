#pragma once
// Level-mode tests: the play-area fixture for PlayArea, with the autoplayer at hand.

#include "autoplayer.h"
#include "gameplay/PlayArea.h"
#include "play_area_fixture.h"

class LevelTest : public PlayAreaTestOf<PlayArea> {
 protected:
  /// Saves "WhichJarCome" and builds a play area whose draw is `drawn` (1..whichJarCome).
  PlayArea* startLevel(int drawn = 1, int whichJarCome = 1) { return start(drawn, whichJarCome); }
  /// Builds a play area with the random engine as it stands.
  PlayArea* startLevelAsIs() { return startAsIs(); }

  autoplay::Autoplayer bot{h};
};
