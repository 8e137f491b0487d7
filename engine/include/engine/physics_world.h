#pragma once
// The rigid-body world of one scene (Chipmunk2D inside).
//
// Units: window units in the parent space of the bodies' nodes (see physics_body.h), seconds.
// The director steps the running scene's world once per frame with 1/60 s; each step runs
// `substeps` equal solver steps, then every dynamic body's node takes the body's position and
// rotation. Changes asked for from inside a contact listener are applied when the running
// substep ends.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/node_body.h"

namespace engine {

class PhysicsBody;
class PhysicsJoint;

class PhysicsWorld final : public SceneWorld {
 public:
  /// Private state, defined inside the physics library.
  struct Impl;

  /// Solver steps per step() call. One 1/60 s step holds the play area's packed, puffing jar
  /// (see SHAPE_FILE.md on wall thickness) at half the cost of two.
  static constexpr int kDefaultSubsteps = 1;
  /// Solver iterations per substep. 10 hold a jar packed with 150 puffing fish as well as 20
  /// do (docs/jars.md shows as few stray overfills either way) at half the cost of the contacts.
  static constexpr int kDefaultIterations = 10;
  /// Gravity until set, in window units per second squared.
  static constexpr Vec2 kDefaultGravity{0.0f, -98.0f};

  /// An empty world with the default gravity, substeps and iterations.
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Acceleration of every dynamic body, window units per second squared.
  void setGravity(Vec2 gravity);
  /// Gravity in window units per second squared.
  Vec2 getGravity() const;
  /// Solver steps per step() (at least 1).
  void setSubsteps(int substeps);
  /// Solver steps per step().
  int getSubsteps() const;
  /// Solver iterations per substep (at least 1); more make stacks stiffer and cost time.
  void setIterations(int iterations);
  /// Solver iterations per substep.
  int getIterations() const;

  /// Puts `joint` into this world; it acts while both its bodies are here. Returns false and
  /// does nothing when the joint is null or already added (here or elsewhere): adding the same
  /// joint twice does not double it; a doubled spring is two springs.
  bool addJoint(PhysicsJoint* joint);
  /// Removes `joint` from the world and destroys it.
  void removeJoint(PhysicsJoint* joint);
  /// Destroys every joint added to this world.
  void removeAllJoints();
  /// Joints added to this world, in the order they were added.
  const std::vector<PhysicsJoint*>& getJoints() const;
  /// Bodies in this world, in the order they joined.
  const std::vector<PhysicsBody*>& getBodies() const;

  /// Advances by `dt` seconds in `substeps` equal steps and moves the nodes to their bodies.
  void step(float dt) override;
  /// Outlines of every shape and a line per joint, in world (scene) space.
  void debugDraw(Renderer& renderer) override;

 private:
  friend struct PhysicsAccess;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
