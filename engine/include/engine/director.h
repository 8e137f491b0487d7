#pragma once
// The director runs the game: the scene stack, fixed 1/60 s frames, the shared services
// (dispatcher, audio, settings, random engine, view, renderer).
//
// One frame, in this order: queued input is dispatched; timers and per-frame updates run;
// actions step; the running scene's world steps; a requested scene change is applied; the frame
// is drawn (when a renderer is attached); nodes removed during the frame are destroyed.
// While the animation is stopped (the game in the background) game time stands still; a
// platform overlay showing then still plays, takes its input and is drawn over the still game.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/geometry.h"
#include "engine/key_code.h"
#include "engine/lifecycle.h"

namespace engine {

class ActionManager;
class AudioEngine;
class DeviceFeedback;
class EventDispatcher;
class JavaBridge;
class Node;
class PlatformOverlay;
class Renderer;
class Scene;
class Scheduler;
class SettingsStore;
class UrlOpener;
class View;

/// How a scene change is shown.
struct Transition {
  /// 0: cut. Otherwise the old scene fades to black in half the time and the new one fades in.
  float fadeSeconds = 0.0f;
  static Transition none() { return {}; }
  static Transition fade(float seconds = 0.5f) { return {seconds}; }
};

class Director {
 public:
  /// The process's director.
  static Director& instance();

  /// Back to a fresh state: scenes dropped, services replaced by headless defaults, frame
  /// counter 0, dispatcher on, random engine reseeded with the default seed. For tests.
  void reset();

  // ---- scenes --------------------------------------------------------------------------
  /// Runs the first scene (at once, no transition).
  void runWithScene(std::unique_ptr<Scene> scene);
  /// Replaces the running scene at the end of this frame (never inside a callback).
  void replaceScene(std::unique_ptr<Scene> scene, Transition transition = Transition::none());
  /// Pushes `scene` over the running one, which stands still until popped.
  void pushScene(std::unique_ptr<Scene> scene, Transition transition = Transition::none());
  /// Pops the running scene (no transition); the one underneath goes on where it was.
  void popScene();
  /// The scene whose timers, actions and world advance (the incoming one during a fade).
  Scene* getRunningScene() const;
  /// True while a fade between scenes is shown.
  bool isInTransition() const;
  std::size_t sceneStackSize() const;

  // ---- frames ---------------------------------------------------------------------------
  /// Fixed length of one frame in seconds (1/60).
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  /// Runs one frame if the animation is running (see the order above). Stopped, it runs only
  /// the active platform overlays (stepped, given input, drawn), and game time stays.
  void runFrame();
  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }
  void startAnimation() { animating_ = true; }
  void stopAnimation() { animating_ = false; }
  bool isAnimating() const { return animating_; }
  std::uint64_t getFrameCount() const { return frameCount_; }
  /// Game time in seconds: frames run so far times kFrameSeconds.
  double getGameTime() const { return static_cast<double>(frameCount_) * kFrameSeconds; }
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool isDisplayStats() const { return displayStats_; }
  /// Asks the platform loop to end (the desktop quits cleanly).
  void end() { quitRequested_ = true; }
  bool isQuitRequested() const { return quitRequested_; }

  // ---- input (from the platform, queued until the next frame) -----------------------------
  void queueTouchBegan(int id, Vec2 viewPoint);
  void queueTouchMoved(int id, Vec2 viewPoint);
  void queueTouchEnded(int id, Vec2 viewPoint);
  void queueTouchCancelled(int id, Vec2 viewPoint);
  void queueKey(KeyCode code, bool pressed);
  /// The mouse wheel or a touchpad scrolled by `notches` (fractions from a touchpad; positive:
  /// away from the player, towards the top of a list) with the pointer at `viewPoint`.
  void queueScroll(Vec2 viewPoint, float notches);

  // ---- services -------------------------------------------------------------------------
  View& view() { return *view_; }
  Size getWinSize() const;
  EventDispatcher& dispatcher() { return *dispatcher_; }
  Scheduler& scheduler() { return *scheduler_; }
  ActionManager& actionManager() { return *actionManager_; }
  /// The shared Mersenne Twister.
  std::mt19937& random() { return random_; }
  void seedRandom(std::uint32_t seed) { random_.seed(seed); }
  static constexpr std::uint32_t kDefaultSeed = 5489u;

  AudioEngine& audio();
  void setAudioEngine(std::unique_ptr<AudioEngine> audio);
  /// The settings store (created at SettingsStore::defaultFile() if none was set).
  SettingsStore& settings();
  void setSettingsStore(std::unique_ptr<SettingsStore> store);
  JavaBridge& javaBridge();
  UrlOpener& urlOpener();
  void setUrlOpener(std::unique_ptr<UrlOpener> opener);
  /// The screen kept on and the buzz (a RecordingDeviceFeedback until a platform sets one).
  DeviceFeedback& deviceFeedback();
  void setDeviceFeedback(std::unique_ptr<DeviceFeedback> feedback);

  /// Renderer that frames are drawn with; nullptr draws nothing. Not owned.
  void setRenderer(Renderer* renderer) { renderer_ = renderer; }
  Renderer* getRenderer() const { return renderer_; }
  /// Draws the current frame again without advancing (for screenshots).
  void drawFrame();
  void setDebugDrawWorld(bool on) { debugDrawWorld_ = on; }
  bool isDebugDrawWorld() const { return debugDrawWorld_; }

  /// Folder the asset file names are read from.
  void setAssetFolder(std::filesystem::path folder) { assetFolder_ = std::move(folder); }
  const std::filesystem::path& getAssetFolder() const { return assetFolder_; }
  std::filesystem::path assetPath(const std::string& fileName) const {
    return assetFolder_ / fileName;
  }
  /// False while `fileName` is still on its way into the asset folder: a web page streams most
  /// of its assets after the first frame. True where every file is there from the start (the
  /// desktop, the harness), and for a file that is simply missing.
  bool assetArrived(const std::string& fileName) const {
    return !assetArrival_ || assetArrival_(fileName);
  }
  /// Who answers assetArrived (none: everything has arrived).
  void setAssetArrival(std::function<bool(const std::string&)> arrived) {
    assetArrival_ = std::move(arrived);
  }

  /// Shows `overlay` (not owned) over the game until removed; later overlays are on top.
  void addOverlay(PlatformOverlay* overlay);
  void removeOverlay(PlatformOverlay* overlay);
  /// True while a platform overlay shows.
  bool hasActiveOverlay() const;

  /// The application's foreground and background, and what hides it.
  Lifecycle& lifecycle() { return lifecycle_; }

  // ---- engine internals -------------------------------------------------------------------
  /// Keeps a detached node (or scene) alive until the end of the frame.
  void destroyAtFrameEnd(std::unique_ptr<Node> node);

  ~Director();

 private:
  Director();
  struct Impl;
  void applyPendingSceneChange();
  void runOverlayFrame();
  void destroyGraveyard();
  void drawBlack(float amount);

  std::unique_ptr<View> view_;
  std::unique_ptr<EventDispatcher> dispatcher_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<AudioEngine> audio_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<JavaBridge> javaBridge_;
  std::unique_ptr<UrlOpener> urlOpener_;
  std::unique_ptr<DeviceFeedback> deviceFeedback_;
  std::unique_ptr<Impl> impl_;
  Renderer* renderer_ = nullptr;
  Lifecycle lifecycle_;
  std::mt19937 random_{kDefaultSeed};
  std::filesystem::path assetFolder_{"resources"};
  std::function<bool(const std::string&)> assetArrival_;
  double animationInterval_ = 1.0 / 60.0;
  bool animating_ = true;
  bool displayStats_ = false;
  bool quitRequested_ = false;
  bool debugDrawWorld_ = false;
  std::uint64_t frameCount_ = 0;
};

}  // namespace engine
