#pragma once
// Time-attack tests start from what a launch leaves behind and from a run as the main menu sets
// it up (200 seconds, no jar filled, score 0), and drive the real play area through the harness.

#include <gtest/gtest.h>

#include "engine/geometry.h"
#include "engine/testing/harness.h"

class PlayArea_TIme;
namespace engine {
class Node;
}

class TimeTest : public ::testing::Test {
 protected:
  TimeTest();

  /// Saves "WhichJarCome" and builds a time-attack jar whose draw is `drawn`.
  PlayArea_TIme* startJar(int drawn = 1, int whichJarCome = 1);
  /// The running scene's time play area (nullptr when there is none).
  PlayArea_TIme* area() const;
  /// Advances past the first second, when the play area takes input.
  void waitForInput();
  /// Advances until the running scene holds a `Screen`, at most `maxSeconds`.
  template <class Screen>
  bool waitFor(double maxSeconds) {
    return h.advanceUntil([this] { return h.findFirst<Screen>() != nullptr; }, maxSeconds);
  }

  /// Window point of a node's position (its parent's space).
  engine::Vec2 worldOf(const engine::Node* node) const;
  /// Window point on the spawn line at layer x.
  engine::Vec2 onSpawnLine(float x) const;

  /// A pour of at least `count` fish from a fresh touch, one move per frame, lifted at the end.
  void pour(int count);
  /// Advances until every fish has puffed and the end checks run.
  void waitForChecks();
  /// Holds fish 1, 2 and 3 on the three markers (bodies still) until all three are reached.
  void fillMarkers();
  /// Holds `node` at `layerPoint` with its body at rest for `seconds`.
  void holdAt(engine::Node* node, engine::Vec2 layerPoint, double seconds);

  engine::testing::Harness h;
};
