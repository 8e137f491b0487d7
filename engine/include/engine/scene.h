#pragma once
// A scene is the root of one screen's tree; the director runs one scene at a time.

#include <memory>

#include "engine/node.h"

namespace engine {

class SceneWorld;

class Scene : public Node {
 public:
  Scene();
  ~Scene() override;
  /// A plain scene covering the window.
  static std::unique_ptr<Scene> create();

  /// Gives the scene a world that steps with it (the physics library provides one).
  void setWorld(std::unique_ptr<SceneWorld> world);
  /// The scene's world, or nullptr for a plain scene.
  SceneWorld* getWorld() const { return world_.get(); }

  /// The whole scene leaves the stage (pushed under, popped, replaced). Its bodies stay in its
  /// world, which stands still while another scene runs, so that a scene pushed under and popped
  /// again goes on exactly as if it had never left (contacts and joints untouched).
  void onExit() override;
  /// True while the scene's own onExit runs.
  bool isLeavingStage() const { return leavingStage_; }

 private:
  std::unique_ptr<SceneWorld> world_;
  bool leavingStage_ = false;
};

}  // namespace engine
