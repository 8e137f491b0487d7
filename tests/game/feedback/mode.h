#pragma once
// The two modes for the typed tests of this folder: each play area with the game-over popup it
// leads to.

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "gameplay/PlayArea.h"
#include "gameplay/PlayArea_TIme.h"
#include "play_area_fixture.h"
#include "screens/GameOver.h"
#include "screens/GameOver_Time.h"

template <class Area>
struct PopupOf;
template <>
struct PopupOf<PlayArea> {
  using type = GameOver;
};
template <>
struct PopupOf<PlayArea_TIme> {
  using type = GameOver_Time;
};

/// A play-area test for `Area`, set up as its mode starts (a full clock in time attack).
template <class Area>
class ModeTest : public PlayAreaTestOf<Area> {
 protected:
  using Popup = typename PopupOf<Area>::type;
  ModeTest() {
    ProgressTime = kTimeAttackSeconds;
    HowMuchJarFill = 0;
    CurrentScore = 0;
  }
  /// The popup the running scene shows, once it has come (within `maxSeconds`).
  Popup* popup(double maxSeconds = 12.0) {
    if (!this->template waitFor<Popup>(maxSeconds)) return nullptr;
    return this->h.template findFirst<Popup>();
  }
};

using BothModes = ::testing::Types<PlayArea, PlayArea_TIme>;

/// "PlayArea" or "PlayArea_TIme" in the test names.
struct ModeName {
  template <class Area>
  static std::string GetName(int) {
    return std::is_same_v<Area, PlayArea> ? "Level" : "TimeAttack";
  }
};
