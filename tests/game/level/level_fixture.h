#pragma once
// Level-mode tests start from what a launch leaves behind (the device flags, the first-launch
// keys) and drive the real play area through the harness.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "autoplayer.h"
#include "engine/geometry.h"
#include "engine/testing/harness.h"

class PlayArea;
namespace engine {
class Node;
class Sprite;
}  // namespace engine

class LevelTest : public ::testing::Test {
 protected:
  LevelTest();
  ~LevelTest() override;

  /// Saves "WhichJarCome" and builds a play area whose draw is `drawn` (1..whichJarCome).
  PlayArea* startLevel(int drawn = 1, int whichJarCome = 1);
  /// Builds a play area with the random engine as it stands.
  PlayArea* startLevelAsIs();
  /// The running scene's play area (nullptr when there is none).
  PlayArea* area() const;
  /// Advances past the first second, when the play area takes input.
  void waitForInput();

  /// Window point of a point in the play area's own space.
  engine::Vec2 world(engine::Vec2 layerPoint) const;
  /// Window point of a node's position (its parent's space).
  engine::Vec2 worldOf(const engine::Node* node) const;
  /// Window point on the spawn line at layer x.
  engine::Vec2 onSpawnLine(float x) const;

  /// Keeps the finger down (touch already begun) and moves it until `count` fish are poured in
  /// all, one move per frame at layer x = `x`.
  void pourTo(int count, float x);
  /// A whole pour of `count` fish from a fresh touch, lifted at the end.
  void pour(int count);
  /// Advances until every fish has puffed and the end checks run.
  void waitForChecks();
  /// Holds `node` at `layerPoint` (its body follows) for `seconds`.
  void holdAt(engine::Node* node, engine::Vec2 layerPoint, double seconds);

  engine::testing::Harness h;
  autoplay::Autoplayer bot{h};
};
