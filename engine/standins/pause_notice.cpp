/*
 * Dims the game and draws a centred panel with a title and a hint. Hiding only clears the flag and
 * leaves the notice registered with the Director; the destructor takes it off the list, so that no
 * pointer to a destroyed notice stays there.
 */
#include "engine/standins/pause_notice.h"

#include "engine/director.h"
#include "overlay_ui.h"

namespace engine::standins {

namespace {
constexpr Size kPanel{520.0f, 300.0f};
}  // namespace

struct PauseNotice::Texts {
  OverlayText title{"Paused", 64};
  OverlayText hint{"Click to go on", 36};
};

PauseNotice::PauseNotice() : texts_(std::make_unique<Texts>()) {}

PauseNotice::~PauseNotice() { Director::instance().removeOverlay(this); }

void PauseNotice::show() {
  showing_ = true;
  // Over every other overlay, whatever happened to the overlay list since (a reset drops it).
  Director::instance().removeOverlay(this);
  Director::instance().addOverlay(this);
}

void PauseNotice::hide() { showing_ = false; }

void PauseNotice::setTouchScreen(bool touch) {
  // Only the wording changes; the notice can be showing or hidden at the time.
  texts_->hint.setText(touch ? "Tap to go on" : "Click to go on");
}

const std::string& PauseNotice::hint() const { return texts_->hint.text(); }

void PauseNotice::draw(Renderer& renderer, Size designSize) {
  fillRect(renderer, {0, 0, designSize.width, designSize.height}, look::kDim);
  const Rect panel{(designSize.width - kPanel.width) / 2, (designSize.height - kPanel.height) / 2,
                   kPanel.width, kPanel.height};
  drawPanel(renderer, panel);
  // Offsets from the panel's centre: in its height of 300 the title sits 200 above the bottom edge
  // and the hint 90.
  texts_->title.draw(renderer, {panel.center().x, panel.center().y + 50.0f}, look::kSun,
                     look::kInk);
  texts_->hint.draw(renderer, {panel.center().x, panel.center().y - 60.0f}, look::kInk);
}

}  // namespace engine::standins
