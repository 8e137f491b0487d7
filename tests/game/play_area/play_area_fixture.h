#pragma once
// Play-area tests of either mode start from what a launch leaves behind (the device flags, the
// first-launch keys) and drive the real play area through the harness. LevelTest and TimeTest
// are this fixture for PlayArea and PlayArea_TIme.

#include <gtest/gtest.h>

#include "engine/geometry.h"
#include "engine/testing/harness.h"
#include "gameplay/PlayAreaBase.h"

namespace engine {
class Node;
}

class PlayAreaFixture : public ::testing::Test {
 protected:
  PlayAreaFixture();
  ~PlayAreaFixture() override;

  /// Saves "WhichJarCome" and seeds the random engine so that the next draw is `drawn`.
  void seedDraw(int drawn, int whichJarCome);
  /// The running scene's play area, either mode (nullptr when there is none).
  PlayAreaBase* play() const { return h.findFirst<PlayAreaBase>(); }
  /// Advances past the first second, when the play area takes input.
  void waitForInput();
  /// Advances until the running scene holds a `Screen`, at most `maxSeconds`.
  template <class Screen>
  bool waitFor(double maxSeconds) {
    return h.advanceUntil([this] { return h.findFirst<Screen>() != nullptr; }, maxSeconds);
  }

  /// Window point of a point in the play area's own space.
  engine::Vec2 world(engine::Vec2 layerPoint) const;
  /// Window point of a node's position (its parent's space).
  engine::Vec2 worldOf(const engine::Node* node) const;
  /// Window point on the spawn line at layer x.
  engine::Vec2 onSpawnLine(float x) const;

  /// Keeps the finger down (touch already begun) and moves it until `count` fish are poured in
  /// all, one move per frame at layer x = `x`.
  void pourTo(int count, float x);
  /// A whole pour of `count` fish from a fresh touch in the middle of the spawn line, lifted at
  /// the end.
  void pour(int count);
  /// Advances until every fish has puffed and the end checks run.
  void waitForChecks();
  /// Holds fish 1, 2 and 3 on the three markers, each long enough for one marker check.
  void holdOnMarkers();
  /// Pours 9 fish and a tenth with a wobbling tap on the fish button, so that the drop comes
  /// while the button's pulse runs; then pushes and pops a screen (which turns input back on)
  /// and tries a pour, both buttons and the back key. Expects none of them to act.
  void dropUnderAButtonPulseThenTryEveryInput();
  /// Holds `node` at `layerPoint` (its body follows, at rest) for `seconds`.
  void holdAt(engine::Node* node, engine::Vec2 layerPoint, double seconds);

  engine::testing::Harness h;
};

/// The fixture for one mode: `Area` is PlayArea or PlayArea_TIme.
template <class Area>
class PlayAreaTestOf : public PlayAreaFixture {
 protected:
  /// Saves "WhichJarCome" and builds a play area whose draw is `drawn` (1..whichJarCome).
  Area* start(int drawn = 1, int whichJarCome = 1) {
    seedDraw(drawn, whichJarCome);
    return startAsIs();
  }
  /// Builds a play area with the random engine as it stands.
  Area* startAsIs() {
    h.run(Area::createScene());
    return area();
  }
  /// The running scene's play area (nullptr when there is none).
  Area* area() const { return h.findFirst<Area>(); }
};
