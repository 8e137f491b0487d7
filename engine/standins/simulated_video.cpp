/*
 * Imitates a video with nothing but a clock. start() sets the length and rewinds elapsed_,
 * update() advances it, and the countdown, progress bar, colour bands and ball are all worked out
 * from it. The close button and the back key both end in close(), which tells the callback whether
 * the clock had reached the length.
 */
#include "simulated_video.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/window_shape.h"

namespace engine::standins {

namespace {

constexpr float kCloseSide = 80.0f;
constexpr float kCloseMargin = 24.0f;
constexpr Size kLearnMoreSize{320.0f, 76.0f};
constexpr int kBands = 8;

// A window of 1000 by 1000 gives a picture of 900 by 420 with its corner at (50, 290). The other
// parts are placed relative to this area.
Rect videoArea(Size win) {
  const float w = win.width * 0.9f;
  const float h = win.height * 0.42f;
  return {(win.width - w) / 2, (win.height - h) / 2, w, h};
}

std::uint8_t channel(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SimulatedVideo::SimulatedVideo(CloseHandler onClose, LeaveHandler onLeave)
    : onClose_(std::move(onClose)), onLeave_(std::move(onLeave)) {}

void SimulatedVideo::start(const std::string& placement, const std::string& unitId, float seconds) {
  showing_ = true;
  elapsed_ = 0.0f;
  // A negative length becomes zero, and a video of zero length counts as watched from the start.
  length_ = std::max(seconds, 0.0f);
  title_.setText("Test ad: " + placement);
  unit_.setText(unitId.empty() ? "test ad unit" : "ad unit " + unitId);
  // Needs showing_, elapsed_ and length_ set first: secondsLeft() is 0 while hidden, which would
  // announce the reward at once.
  refreshCountdown();
  closeButton_.reset();
  learnMoreButton_.reset();
  // Up from now on, whatever happened to the overlay list since (a reset drops it).
  Director::instance().addOverlay(this);
}

void SimulatedVideo::close() {
  // A repeated call does nothing, so the callback runs at most once per start().
  if (!showing_) return;
  // Read before showing_ is cleared, since watchedToEnd() is false for a hidden video. The
  // callback comes last and may therefore start another video.
  const bool watched = watchedToEnd();
  showing_ = false;
  if (onClose_) onClose_(watched);
}

float SimulatedVideo::secondsLeft() const {
  return showing_ ? std::max(length_ - elapsed_, 0.0f) : 0.0f;
}

Rect SimulatedVideo::closeRect() const {
  const Size win = Director::instance().getWinSize();
  // Round on the game's window.
  const float high = kCloseSide * kTallScreenSqueeze;
  return {win.width - kCloseMargin - kCloseSide, win.height - kCloseMargin - high, kCloseSide,
          high};
}

// Hangs below the picture, from 116 to 40 units under its lower edge; the progress bar lies above
// it and the countdown, centred 175 under that edge, below it.
Rect SimulatedVideo::learnMoreRect() const {
  const Size win = Director::instance().getWinSize();
  const Rect area = videoArea(win);
  return {(win.width - kLearnMoreSize.width) / 2, area.minY() - 40.0f - kLearnMoreSize.height,
          kLearnMoreSize.width, kLearnMoreSize.height};
}

void SimulatedVideo::update(float dt) {
  // Stopping at length_ makes the final value equal to it, so watchedToEnd() turns true and the
  // progress never passes 1.
  elapsed_ = std::min(elapsed_ + dt, length_);
  refreshCountdown();
}

void SimulatedVideo::refreshCountdown() {
  const float left = secondsLeft();
  // Rounded up, so 4.2 seconds left reads "5 s" and "0 s" is never shown; the reward text appears
  // only once nothing is left.
  countdown_.setText(left > 0.0f
                         ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                         : "Reward earned: close the ad");
}

void SimulatedVideo::placeButtons() {
  closeButton_.setRect(closeRect());
  learnMoreButton_.setRect(learnMoreRect());
}

void SimulatedVideo::draw(Renderer& renderer, Size designSize) {
  placeButtons();
  fillRect(renderer, {0, 0, designSize.width, designSize.height}, look::kSeaNight);
  const Rect area = videoArea(designSize);
  // The picture sits in a navy frame with rounded corners, like the game's panels.
  fillRoundedRect(renderer,
                  {area.minX() - 8, area.minY() - 8, area.size.width + 16, area.size.height + 16},
                  28, look::kInk);
  drawPicture(renderer, area);

  // How far the video has played, under the picture.
  const float played = length_ > 0.0f ? elapsed_ / length_ : 1.0f;
  const Rect track{area.minX(), area.minY() - 30.0f, area.size.width, 14.0f};
  fillRoundedRect(renderer, track, 7, look::kInk);
  if (played > 0.0f) {
    fillRoundedRect(renderer, {track.origin, {track.size.width * played, track.size.height}}, 7,
                    look::kSun);
  }

  title_.draw(renderer, {designSize.width / 2, area.maxY() + 100.0f}, look::kWhite, look::kInk);
  unit_.draw(renderer, {designSize.width / 2, area.maxY() + 50.0f}, look::kCreamShade);
  countdown_.draw(renderer, {designSize.width / 2, area.minY() - 175.0f}, look::kSun, look::kInk);
  closeButton_.draw(renderer, look::kCoral);
  learnMoreButton_.draw(renderer, look::kSky);
}

void SimulatedVideo::drawPicture(Renderer& renderer, const Rect& area) const {
  // Colour bands drifting across, so the frame visibly plays.
  const float bandWidth = area.size.width / kBands;
  for (int i = 0; i < kBands; ++i) {
    // Neighbouring bands are 0.7 radians apart and the phase moves 1.5 radians a second. The three
    // channels are offset by about a third of a turn each, so they peak in turn and the hue
    // changes.
    const float phase = elapsed_ * 1.5f + static_cast<float>(i) * 0.7f;
    const Color4B c{channel(0.5f + 0.5f * std::sin(phase)),
                    channel(0.5f + 0.5f * std::sin(phase + 2.1f)),
                    channel(0.5f + 0.5f * std::sin(phase + 4.2f)), 255};
    // Whole-unit edges: bands that meet between pixels leave a seam.
    const float x0 = std::round(area.minX() + bandWidth * static_cast<float>(i));
    // The same expression as the next band's x0, so both round to the same edge.
    const float x1 = std::round(area.minX() + bandWidth * static_cast<float>(i + 1));
    fillRect(renderer, {x0, area.minY(), x1 - x0, area.size.height}, c);
  }
  // A ball bouncing over the bands.
  const float t = length_ > 0.0f ? elapsed_ / length_ : 1.0f;
  const float side = area.size.height * 0.22f;
  // Crosses the picture once over the whole length, while the absolute sine below makes it land
  // about every 1.05 seconds.
  const float x = area.minX() + (area.size.width - side) * t;
  const float y = area.minY() + (area.size.height - side) * std::abs(std::sin(elapsed_ * 3.0f));
  fillRoundedRect(renderer, {x, y, side, side * kTallScreenSqueeze}, side / 2,
                  {255, 255, 255, 230});
}

bool SimulatedVideo::handleTouch(TouchPhase phase, Vec2 world) {
  placeButtons();
  if (closeButton_.track(phase, world)) {
    close();
  } else if (learnMoreButton_.track(phase, world)) {
    // Following the ad leaves the video up; only close() takes it down.
    if (onLeave_) onLeave_();
  }
  return true;
}

bool SimulatedVideo::handleKey(KeyCode code, bool pressed) {
  // Acts on the release of the key; the press is taken without effect.
  if (code == KeyCode::kBack && !pressed) close();
  return true;
}

}  // namespace engine::standins
