#include "engine/host.h"

#include <algorithm>
#include <cmath>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/recording_audio_engine.h"
#include "engine/settings_store.h"

namespace engine {

namespace {
// While nothing plays the loop only waits for events, waking this often.
constexpr double kIdleWaitSeconds = 0.1;
}  // namespace

Host::Host(Platform& platform) : platform_(platform) {
  if (std::unique_ptr<AudioEngine> audio = platform_.openAudio()) {
    audio_ = audio.get();
    Director::instance().setAudioEngine(std::move(audio));
  }
}

Host::~Host() {
  closeAudio();
  Director& director = Director::instance();
  if (app_ != nullptr && director.lifecycle().application() == app_)
    director.lifecycle().attach(nullptr);
  if (platform_.renderer() != nullptr && director.getRenderer() == platform_.renderer())
    director.setRenderer(nullptr);
}

bool Host::launch(Application& app) {
  Director& director = Director::instance();
  // The request is made in the order an application expects; each platform draws with the
  // surface it has, and only the pixel format matters for what it draws.
  DrawingContextAttributes attributes;
  app.setDrawingContextAttributes(attributes);
  app_ = &app;
  director.lifecycle().attach(&app);
  if (Renderer* renderer = platform_.renderer()) director.setRenderer(renderer);
  if (!app.finishLaunching()) return false;
  platform_.launched();
  return true;
}

void Host::scheduleShots(std::vector<std::uint64_t> frames) {
  shotFrames_ = std::move(frames);
  nextShot_ = 0;
}

std::vector<std::uint64_t> Host::shotFrames(const std::vector<double>& seconds) {
  std::vector<std::uint64_t> frames;
  frames.reserve(seconds.size());
  for (double t : seconds)
    frames.push_back(static_cast<std::uint64_t>(std::llround(t / Director::kFrameSeconds)));
  std::sort(frames.begin(), frames.end());
  frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
  return frames;
}

void Host::takeDueShots(std::uint64_t frame) {
  if (nextShot_ >= shotFrames_.size() || shotFrames_[nextShot_] > frame) return;
  while (nextShot_ < shotFrames_.size() && shotFrames_[nextShot_] <= frame) ++nextShot_;
  // A shot that cannot be saved is said by the platform, and the run then fails.
  if (auto saved = platform_.saveShot(frame)) {
    saved_.push_back(*saved);
  } else {
    ++lost_;
  }
}

void Host::timedFrame() {
  const double start = platform_.now();
  Director::instance().runFrame();
  platform_.noteFrameWork(platform_.now() - start);
}

void Host::runFrame() {
  Director& director = Director::instance();
  if (Renderer* renderer = platform_.renderer()) director.setRenderer(renderer);
  timedFrame();
  takeDueShots(director.getFrameCount());
}

bool Host::handleEvents() {
  return platform_.handleEvents(*this) && !Director::instance().isQuitRequested();
}

void Host::runFrames(const RunLimits& limits) {
  Director& director = Director::instance();
  takeDueShots(0);
  // Counted in turns, not game frames: a game standing still in the background still ends.
  for (std::uint64_t turn = 1;
       turn <= limits.frames && handleEvents() && !(limits.stopAsked && limits.stopAsked());
       ++turn) {
    director.runFrame();
    takeDueShots(turn);
  }
  finish();
}

bool Host::wantsFrames() const {
  Director& director = Director::instance();
  if (director.isAnimating()) return true;
  return !director.lifecycle().isHidden(HiddenBy::kWindow) && director.hasActiveOverlay();
}

int Host::runDueFrames(double elapsed, std::uint64_t lastFrame) {
  Director& director = Director::instance();
  if (!wantsFrames()) {
    pacer_.reset();
    return 0;
  }
  pacer_.setInterval(director.getAnimationInterval());
  const int due = pacer_.advance(elapsed);
  Renderer* shown = platform_.renderer();
  for (int i = 0; i < due && director.getFrameCount() < lastFrame; ++i) {
    // Frames that only catch up are not drawn: the player sees the last one anyway.
    director.setRenderer(i + 1 == due ? shown : nullptr);
    timedFrame();
    director.setRenderer(shown);
    takeDueShots(director.getFrameCount());
  }
  return due;
}

void Host::play(const RunLimits& limits) {
  Director& director = Director::instance();
  takeDueShots(director.getFrameCount());
  double previous = platform_.now();
  while (handleEvents() && director.getFrameCount() < limits.frames &&
         !(limits.stopAsked && limits.stopAsked())) {
    const double now = platform_.now();
    const double elapsed = now - previous;
    previous = now;
    if (!wantsFrames()) {
      pacer_.reset();
      platform_.waitFor(kIdleWaitSeconds, /*forEvents=*/true);
      continue;
    }
    if (runDueFrames(elapsed, limits.frames) == 0)
      platform_.waitFor(pacer_.secondsUntilNext(), /*forEvents=*/false);
  }
  finish();
}

bool Host::advance(double elapsedSeconds) {
  if (!handleEvents()) return false;
  runDueFrames(elapsedSeconds, std::numeric_limits<std::uint64_t>::max());
  return true;
}

void Host::setHidden(bool hidden) {
  Lifecycle& lifecycle = Director::instance().lifecycle();
  if (hidden == lifecycle.isHidden(HiddenBy::kWindow)) return;
  pacer_.reset();
  lifecycle.setHidden(HiddenBy::kWindow, hidden);
}

void Host::closeAudio() {
  if (audio_ == nullptr) return;
  Director& director = Director::instance();
  // Closed here, while the platform (SDL) is still up, not at the director's static end.
  if (&director.audio() == audio_)
    director.setAudioEngine(std::make_unique<RecordingAudioEngine>());
  audio_ = nullptr;
}

void Host::finish() {
  Director::instance().settings().flush();
  closeAudio();
}

}  // namespace engine
