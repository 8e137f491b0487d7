#pragma once
// Hooks through which a body library (physics) follows its node. The core engine knows bodies
// and worlds only through these interfaces.

namespace engine {

class Node;
class Renderer;
class Scene;

/// Something attached to a node that lives in its scene's world.
class NodeBody {
 public:
  virtual ~NodeBody() = default;
  /// The body was given to `owner` (called once, from Node::setBody).
  virtual void attachedTo(Node& owner) = 0;
  /// The owner entered a running scene (join the scene's world) / left it.
  virtual void ownerEntered(Scene& scene) = 0;
  virtual void ownerExited() = 0;
  /// The game moved or rotated the owner: move the body to match.
  virtual void ownerMoved() = 0;
};

/// A world stepped by the director while its scene runs.
class SceneWorld {
 public:
  virtual ~SceneWorld() = default;
  /// Advances by `dt` seconds and writes body positions back to their nodes.
  virtual void step(float dt) = 0;
  /// Debug drawing of bodies and joints, in world space.
  virtual void debugDraw(Renderer& /*renderer*/) {}
};

}  // namespace engine
