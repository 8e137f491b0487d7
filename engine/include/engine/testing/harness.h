#pragma once
// Headless harness for game tests, the autoplayer and soak runs. It drives the real director
// through the real input path: touches are given at design coordinates, turned into platform
// (view) coordinates and queued like a platform would, then dispatched in the next frame.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/window_shape.h"

namespace engine {
class Application;
class Host;
class RecordingAudioEngine;
class Renderer;
class Scene;
class SettingsStore;
}  // namespace engine

namespace engine::testing {

struct HarnessOptions {
  /// Seed of the shared Mersenne Twister.
  std::uint32_t seed = 5489u;
  /// Folder of the settings file; empty: a fresh temporary folder removed at the end. A folder
  /// that another running program holds ends this one: one line on stderr, exit code 2.
  std::filesystem::path dataDir;
  /// Asset folder; empty: the project's resources/.
  std::filesystem::path assets;
  /// Window (frame) size in pixels: the game's shape by default; the design resolution stays
  /// 768 x 1024.
  Size window = kDefaultWindowSize;
  /// Set the 768 x 1024 exact-fit design resolution (a game's launch would do it itself).
  bool designResolution = true;
  /// Drop debug-log lines.
  bool quiet = true;
};

class Harness {
 public:
  explicit Harness(const HarnessOptions& options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  /// Launches `app` on the host as every platform does (engine/host.h: drawing-context
  /// attributes, the lifecycle attached so that what hides the game (a rewarded video) sends it
  /// to the background, then finishLaunching). The harness keeps it until it ends. Returns
  /// whether the application launched.
  bool launch(std::unique_ptr<Application> app);

  /// Runs `scene` as the first scene, or replaces the running one at once.
  void run(std::unique_ptr<Scene> scene);
  Scene* scene() const;

  /// Runs whole frames of 1/60 s on the host (while the game is in the background they run only
  /// what the platform shows over it, and game time stands still).
  void frames(int count);
  /// Runs the frames of at least `seconds`.
  void seconds(double seconds);
  /// Runs frames until `done()` holds, at most those of `maxSeconds`; returns whether it held.
  bool advanceUntil(const std::function<bool()>& done, double maxSeconds);
  double gameTime() const;

  // Input at design coordinates (y up). Each call queues the event and runs one frame.
  void touchDown(Vec2 p);
  void touchMove(Vec2 p);
  void touchUp(Vec2 p);
  /// Down and up at `p`, one frame apart.
  void tap(Vec2 p);
  /// Down at the first point, moves through the rest `framesPerStep` frames apart, up at the last.
  void drag(const std::vector<Vec2>& path, int framesPerStep = 1);
  /// Presses and releases the back key.
  void pressBack();
  /// Turns the mouse wheel by `notches` (positive: away from the player) with the pointer at `p`.
  void scroll(Vec2 p, float notches);

  // Finding nodes in the running scene (depth-first, drawing order).
  Node* findByName(std::string_view name) const;
  Node* findByTag(int tag) const;
  template <class T>
  std::vector<T*> findAll() const {
    std::vector<T*> out;
    forEachNode([&out](Node* n) {
      if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
    });
    return out;
  }
  template <class T>
  T* findFirst() const {
    auto all = findAll<T>();
    return all.empty() ? nullptr : all.front();
  }
  void forEachNode(const std::function<void(Node*)>& fn) const;

  SettingsStore& settings();
  RecordingAudioEngine& audio();
  const std::filesystem::path& dataDir() const { return dataDir_; }

  /// Draws every frame with `renderer` (not owned); nullptr stops drawing.
  void setRenderer(Renderer* renderer);
  /// Draws the current frame and saves it (needs a renderer that keeps pixels).
  bool saveFrame(const std::filesystem::path& pngFile);

 private:
  class Platform;
  Vec2 toView(Vec2 design) const;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Host> host_;
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  Renderer* renderer_ = nullptr;
  std::unique_ptr<Application> app_;
};

/// The project's asset folder as configured at build time.
std::filesystem::path defaultAssetFolder();

}  // namespace engine::testing
