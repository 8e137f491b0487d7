#pragma once
// Time-attack tests: the play-area fixture for PlayArea_TIme, from a run as the main menu sets
// it up (a full clock, no jar filled, score 0).

#include "app/GameGlobals.h"
#include "gameplay/PlayArea_TIme.h"
#include "play_area_fixture.h"

class TimeTest : public PlayAreaTestOf<PlayArea_TIme> {
 protected:
  TimeTest() {
    ProgressTime = kTimeAttackSeconds;
    HowMuchJarFill = 0;
    CurrentScore = 0;
  }

  /// Saves "WhichJarCome" and builds a time-attack jar whose draw is `drawn`.
  PlayArea_TIme* startJar(int drawn = 1, int whichJarCome = 1) {
    return start(drawn, whichJarCome);
  }
  /// Holds fish 1, 2 and 3 on the three markers until all three are reached.
  void fillMarkers() {
    holdOnMarkers();
    ASSERT_EQ(area()->fillMarkers[0]->getTag(), 3);
  }
};
