#include "engine/host.h"

#include <algorithm>
#include <cmath>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/settings_store.h"

namespace engine {

Host::Host(Platform& platform) : platform_(platform) {}

Host::~Host() {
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

void Host::runFrame() {
  Director& director = Director::instance();
  director.runFrame();
  takeDueShots(director.getFrameCount());
}

void Host::runFrames(const RunLimits& limits) {
  Director& director = Director::instance();
  takeDueShots(0);
  // Counted in turns, not game frames: a game standing still in the background still ends.
  for (std::uint64_t turn = 1;
       turn <= limits.frames && platform_.handleEvents(*this) && !director.isQuitRequested() &&
       !(limits.stopAsked && limits.stopAsked());
       ++turn) {
    director.runFrame();
    takeDueShots(turn);
  }
  finish();
}

void Host::finish() { Director::instance().settings().flush(); }

}  // namespace engine
