/*
 * Drives the game one frame at a time and owns the scenes and services it needs. runFrame() keeps
 * a fixed order: overlays, queued input, scheduler, actions, the scene's world, the pending scene
 * change, drawing, and last the nodes put off for destruction. Once a scene is on the stack, a
 * change is only noted in pending and takes effect after the game logic of a frame, so code of the
 * running scene can ask for its own replacement. The top of the stack is the running scene; a fade
 * affects only what is drawn and how long a replaced scene lives.
 */
#include "engine/director.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "director_lifetime.h"
#include "engine/action_manager.h"
#include "engine/device_feedback.h"
#include "engine/event_dispatcher.h"
#include "engine/java_bridge.h"
#include "engine/node_body.h"
#include "engine/recording_audio_engine.h"
#include "engine/renderer.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/settings_store.h"
#include "engine/url_opener.h"
#include "engine/view.h"
#include "input_queue.h"
#include "overlay_stack.h"

namespace engine {

namespace {
// True from the end of the constructor until the destructor has finished reset(), so nodes torn
// down by reset() still find the services.
bool g_directorAlive = false;
}

namespace detail {
bool directorAlive() { return g_directorAlive; }
}  // namespace detail

struct Director::Impl {
  enum class ChangeKind { kNone, kReplace, kPush, kPop };
  struct Change {
    ChangeKind kind = ChangeKind::kNone;
    std::unique_ptr<Scene> scene;
    Transition transition;
  };
  struct Fade {
    Scene* outgoing = nullptr;             // drawn during the first half
    std::unique_ptr<Scene> outgoingOwned;  // a replaced scene lives until the fade ends
    double duration = 0;
    double elapsed = 0;
  };
  // overlays is declared before input because input is constructed from it. The dispatcher and the
  // view are passed by reference too, and reset() empties or overwrites those objects in place
  // instead of replacing them.
  Impl(EventDispatcher& game, const View& view) : input(overlays, game, view) {}

  std::vector<std::unique_ptr<Scene>> stack;
  Change pending;
  std::unique_ptr<Fade> fade;
  OverlayStack overlays;
  InputQueue input;
  std::vector<std::unique_ptr<Node>> graveyard;
};

Director& Director::instance() {
  static Director director;
  return director;
}

Director::Director()
    : view_(std::make_unique<View>()),
      dispatcher_(std::make_unique<EventDispatcher>()),
      scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      audio_(std::make_unique<RecordingAudioEngine>()),
      javaBridge_(std::make_unique<JavaBridge>()),
      urlOpener_(std::make_unique<RecordingUrlOpener>()),
      deviceFeedback_(std::make_unique<RecordingDeviceFeedback>()),
      impl_(std::make_unique<Impl>(*dispatcher_, *view_)) {
  g_directorAlive = true;
}

Director::~Director() {
  // Scenes go while the services they reach for still exist.
  reset();
  g_directorAlive = false;
}

// Exits and destroys scenes from the top down before the services are cleared. A scene covered by
// a push already had its onExit() then, hence the check for running ones.
void Director::reset() {
  for (auto it = impl_->stack.rbegin(); it != impl_->stack.rend(); ++it)
    if ((*it)->isRunning()) (*it)->onExit();
  if (impl_->fade && impl_->fade->outgoingOwned) impl_->fade->outgoingOwned.reset();
  impl_->fade.reset();
  impl_->pending = {};
  while (!impl_->stack.empty()) impl_->stack.pop_back();
  impl_->graveyard.clear();
  impl_->input.clear();
  scheduler_->clear();
  actionManager_->clear();
  dispatcher_->removeAll();
  dispatcher_->setEnabled(true);
  *view_ = View();
  audio_ = std::make_unique<RecordingAudioEngine>();
  // Left empty: settings() builds a store on the default file again when next asked.
  settings_.reset();
  javaBridge_ = std::make_unique<JavaBridge>();
  urlOpener_ = std::make_unique<RecordingUrlOpener>();
  deviceFeedback_ = std::make_unique<RecordingDeviceFeedback>();
  renderer_ = nullptr;
  impl_->overlays.clear();
  lifecycle_ = Lifecycle();
  random_.seed(kDefaultSeed);
  animationInterval_ = 1.0 / 60.0;
  animating_ = true;
  displayStats_ = false;
  quitRequested_ = false;
  debugDrawWorld_ = false;
  assetArrival_ = nullptr;
  frameCount_ = 0;
}

// ---- scenes ------------------------------------------------------------------------------

void Director::runWithScene(std::unique_ptr<Scene> scene) {
  if (!impl_->stack.empty()) {
    replaceScene(std::move(scene));
    return;
  }
  Scene* raw = scene.get();
  impl_->stack.push_back(std::move(scene));
  raw->onEnter();
}

void Director::replaceScene(std::unique_ptr<Scene> scene, Transition transition) {
  if (!scene) return;
  if (impl_->stack.empty()) {
    runWithScene(std::move(scene));
    return;
  }
  // A later request in the same frame wins; the one it overrides never runs.
  if (impl_->pending.scene) destroyAtFrameEnd(std::move(impl_->pending.scene));
  impl_->pending = {Impl::ChangeKind::kReplace, std::move(scene), transition};
}

void Director::pushScene(std::unique_ptr<Scene> scene, Transition transition) {
  if (!scene) return;
  if (impl_->stack.empty()) {
    runWithScene(std::move(scene));
    return;
  }
  if (impl_->pending.scene) destroyAtFrameEnd(std::move(impl_->pending.scene));
  impl_->pending = {Impl::ChangeKind::kPush, std::move(scene), transition};
}

void Director::popScene() {
  // A pop also overrides a replace or push asked for earlier in the frame, whose scene is never
  // entered.
  if (impl_->pending.scene) destroyAtFrameEnd(std::move(impl_->pending.scene));
  impl_->pending = {Impl::ChangeKind::kPop, nullptr, Transition::none()};
}

// During a fade this is already the incoming scene, even while the outgoing one is still drawn.
Scene* Director::getRunningScene() const {
  return impl_->stack.empty() ? nullptr : impl_->stack.back().get();
}

bool Director::isInTransition() const { return impl_->fade != nullptr; }

std::size_t Director::sceneStackSize() const { return impl_->stack.size(); }

void Director::applyPendingSceneChange() {
  // The request is taken out first, so one made by onExit() or onEnter() below is kept for the
  // next frame instead of being lost.
  Impl::Change change = std::move(impl_->pending);
  impl_->pending = {};
  if (change.kind == Impl::ChangeKind::kNone) return;
  auto& stack = impl_->stack;

  // A new change cuts a running fade short.
  if (impl_->fade) {
    // After a replace the fade owns the outgoing scene; after a push the stack does and
    // outgoingOwned is empty, so there is nothing to hand over.
    if (impl_->fade->outgoingOwned) destroyAtFrameEnd(std::move(impl_->fade->outgoingOwned));
    impl_->fade.reset();
  }

  if (change.kind == Impl::ChangeKind::kPop) {
    if (stack.size() < 2) {
      end();  // popping the last scene ends the game, as platforms expect
      return;
    }
    std::unique_ptr<Scene> top = std::move(stack.back());
    stack.pop_back();
    top->onExit();
    top->cleanup();
    destroyAtFrameEnd(std::move(top));
    // The scene below was sent onExit() when it was covered, so it must enter again.
    stack.back()->onEnter();
    return;
  }

  std::unique_ptr<Scene> outgoing;
  // The stack cannot be empty here: replaceScene() and pushScene() run the scene directly in that
  // case and leave nothing pending.
  Scene* outgoingRaw = stack.back().get();
  outgoingRaw->onExit();
  if (change.kind == Impl::ChangeKind::kReplace) {
    outgoing = std::move(stack.back());
    stack.pop_back();
    // A replaced scene is cleaned up for good; one that is pushed over only exits and stays on the
    // stack for a later pop.
    outgoing->cleanup();
  }
  Scene* incoming = change.scene.get();
  stack.push_back(std::move(change.scene));
  incoming->onEnter();

  if (change.transition.fadeSeconds > 0.0f) {
    auto fade = std::make_unique<Impl::Fade>();
    fade->outgoing = outgoingRaw;
    fade->outgoingOwned = std::move(outgoing);
    fade->duration = change.transition.fadeSeconds;
    impl_->fade = std::move(fade);
  } else if (outgoing) {
    destroyAtFrameEnd(std::move(outgoing));
  }
}

// ---- frames ------------------------------------------------------------------------------

void Director::runFrame() {
  if (!animating_) {
    runOverlayFrame();
    return;
  }
  const std::uint64_t frame = ++frameCount_;
  impl_->overlays.update(kFrameSeconds);
  impl_->input.dispatch(true);
  scheduler_->tick(kFrameSeconds, frame);
  actionManager_->update(kFrameSeconds);
  if (Scene* scene = getRunningScene()) {
    if (SceneWorld* world = scene->getWorld()) world->step(kFrameSeconds);
  }
  // Comes after the game logic, and before drawing so that the new scene or its fade shows in this
  // same frame.
  applyPendingSceneChange();
  if (impl_->fade) {
    // Counted before drawing, so a fade's first picture is already one frame in.
    impl_->fade->elapsed += kFrameSeconds;
  }
  drawFrame();
  if (impl_->fade && impl_->fade->elapsed + 1e-6 >= impl_->fade->duration) {
    if (impl_->fade->outgoingOwned) destroyAtFrameEnd(std::move(impl_->fade->outgoingOwned));
    impl_->fade.reset();
  }
  destroyGraveyard();
}

void Director::runOverlayFrame() {
  // The game stands still in the background (under a full-screen video, say): what the
  // platform shows over it goes on, and the still game is drawn beneath it.
  if (!hasActiveOverlay()) return;
  // frameCount_, the scheduler, the actions and the world stay put, and nodes awaiting destruction
  // wait for the next full frame.
  impl_->overlays.update(kFrameSeconds);
  impl_->input.dispatch(false);
  drawFrame();
}

void Director::drawFrame() {
  if (!renderer_) return;
  const Size win = getWinSize();
  renderer_->beginFrame(win);
  Scene* shown = getRunningScene();
  float black = 0.0f;
  if (impl_->fade) {
    // The first half darkens the outgoing scene, the second lights up the incoming one. For a fade
    // of 1 second, t = 0.25 gives 0.25 / 0.5 = 0.5 over the old scene, and t = 0.75 gives the same
    // over the new one.
    const double half = impl_->fade->duration / 2;
    const double t = impl_->fade->elapsed;
    if (t < half) {
      shown = impl_->fade->outgoing;
      black = static_cast<float>(t / half);
    } else {
      black = static_cast<float>(std::max(0.0, (impl_->fade->duration - t) / half));
    }
  }
  if (shown) {
    shown->visit(*renderer_, AffineTransform::identity(), 1.0f);
    if (debugDrawWorld_) {
      if (SceneWorld* world = shown->getWorld()) world->debugDraw(*renderer_);
    }
  }
  if (black > 0.0f) drawBlack(black);
  // Overlays come after the black, so a fade does not dim them.
  impl_->overlays.draw(*renderer_, win);
  renderer_->endFrame();
}

void Director::drawBlack(float amount) {
  const Size win = getWinSize();
  // Rounded to the nearest step: 0.5 becomes 127.5 and then 128.
  const auto a = static_cast<std::uint8_t>(std::lround(std::clamp(amount, 0.0f, 1.0f) * 255.0f));
  const Color4B c{0, 0, 0, a};
  const Vertex quad[6] = {{{0, 0}, {0, 1}, c},
                          {{win.width, 0}, {1, 1}, c},
                          {{win.width, win.height}, {1, 0}, c},
                          {{0, 0}, {0, 1}, c},
                          {{win.width, win.height}, {1, 0}, c},
                          {{0, win.height}, {0, 0}, c}};
  renderer_->drawTriangles(nullptr, quad);
}

void Director::addOverlay(PlatformOverlay* overlay) { impl_->overlays.add(overlay); }

void Director::removeOverlay(PlatformOverlay* overlay) { impl_->overlays.remove(overlay); }

bool Director::hasActiveOverlay() const { return impl_->overlays.hasActive(); }

// Lets a node be given up from within its own callbacks: it stays alive until the graveyard is
// emptied at the end of a frame. Null is ignored.
void Director::destroyAtFrameEnd(std::unique_ptr<Node> node) {
  if (node) impl_->graveyard.push_back(std::move(node));
}

void Director::destroyGraveyard() {
  // Destroying a node may hand further nodes over (a scene's children): drain until empty.
  while (!impl_->graveyard.empty()) {
    // Destructors may call destroyAtFrameEnd() while the batch is cleared; moving the list out
    // keeps them from changing the vector being emptied.
    std::vector<std::unique_ptr<Node>> batch = std::move(impl_->graveyard);
    impl_->graveyard.clear();
    batch.clear();
  }
}

// ---- input -------------------------------------------------------------------------------

void Director::queueTouchBegan(int id, Vec2 p) {
  // Input is only queued here; runFrame() hands it on at a fixed point, before the scheduler.
  impl_->input.queueTouch(TouchPhase::kBegan, id, p);
}
void Director::queueTouchMoved(int id, Vec2 p) {
  impl_->input.queueTouch(TouchPhase::kMoved, id, p);
}
void Director::queueTouchEnded(int id, Vec2 p) {
  impl_->input.queueTouch(TouchPhase::kEnded, id, p);
}
void Director::queueTouchCancelled(int id, Vec2 p) {
  impl_->input.queueTouch(TouchPhase::kCancelled, id, p);
}
void Director::queueKey(KeyCode code, bool pressed) { impl_->input.queueKey(code, pressed); }
void Director::queueScroll(Vec2 p, float notches) { impl_->input.queueScroll(p, notches); }

// ---- services ----------------------------------------------------------------------------

Size Director::getWinSize() const { return view_->getVisibleSize(); }

// The reference lasts until setAudioEngine() or reset() puts another engine in place.
AudioEngine& Director::audio() { return *audio_; }

void Director::setAudioEngine(std::unique_ptr<AudioEngine> audio) {
  // Null is ignored, so an engine stays in place and audio() can dereference without a check.
  if (audio) audio_ = std::move(audio);
}

SettingsStore& Director::settings() {
  if (!settings_) settings_ = std::make_unique<SettingsStore>(SettingsStore::defaultFile());
  return *settings_;
}

void Director::setSettingsStore(std::unique_ptr<SettingsStore> store) {
  // Unlike the other setters this takes null, which makes the next settings() call build the
  // default store.
  settings_ = std::move(store);
}

JavaBridge& Director::javaBridge() { return *javaBridge_; }

UrlOpener& Director::urlOpener() { return *urlOpener_; }

void Director::setUrlOpener(std::unique_ptr<UrlOpener> opener) {
  if (opener) urlOpener_ = std::move(opener);
}

DeviceFeedback& Director::deviceFeedback() { return *deviceFeedback_; }

void Director::setDeviceFeedback(std::unique_ptr<DeviceFeedback> feedback) {
  if (feedback) deviceFeedback_ = std::move(feedback);
}

}  // namespace engine
