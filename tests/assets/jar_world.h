#pragma once
// The engine's own physics laid out like the level play area: a physics scene with gravity
// (0, -300), one layer holding the table, one jar with its caps (bodies attached by name from
// the shipped "PufferFish.plist" through the engine's shape cache, masks set as the play area
// sets them), and fish as circles of the engine's default material on soft springs to the jar.

#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/testing/harness.h"
#include "jar_shape.h"

namespace engine {
class Layer;
}

namespace assettest {

class JarWorld {
 public:
  /// The world of `jar`, or only the table and floor when `jar` is 0.
  explicit JarWorld(int jar);
  ~JarWorld();
  JarWorld(const JarWorld&) = delete;
  JarWorld& operator=(const JarWorld&) = delete;

  /// A small fish at `at`, tied to the jar by a spring of stiffness 1 and damping 20.
  engine::Node* spawnSmallFish(assetgen::Pt at);
  /// A fish of `radius` at `at` with velocity `v` and no spring.
  engine::Node* dropFish(assetgen::Pt at, assetgen::Pt v, double radius);
  void step();  ///< one 1/60 s frame of the game
  const std::vector<engine::Node*>& fish() const { return fish_; }
  engine::Node* cap(std::size_t i) const { return caps_[i]; }

 private:
  engine::Node* addBody(const std::string& name, assetgen::Pt at);
  engine::testing::Harness harness_;
  engine::Layer* layer_ = nullptr;
  engine::Node* jar_ = nullptr;
  std::vector<engine::Node*> caps_;
  std::vector<engine::Node*> fish_;
};

}  // namespace assettest
