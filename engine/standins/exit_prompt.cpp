/*
 * Lays a question with two buttons over the game and takes over input while it is up. show()
 * clears any half-finished press and joins the Director's overlay list; drawing and touch handling
 * then each work the button rectangles out again from the window size. A tap on either button or a
 * release of the back key clears showing_, which is what isActive() reports, and only the quit
 * button goes on to run the callback.
 */
#include "exit_prompt.h"

#include "engine/director.h"

namespace engine::standins {

namespace {

constexpr Size kPanel{560.0f, 300.0f};
constexpr Size kButton{200.0f, 80.0f};

// Below the middle, over both of the menu's buttons (320 to 620): centred, it covered most of
// the lower button and left its edge showing under the panel.
constexpr float kPanelBottom = 320.0f;

Rect panelRect(Size win) {
  return {(win.width - kPanel.width) / 2, kPanelBottom, kPanel.width, kPanel.height};
}

// Both buttons share one row: with the panel's bottom at 320 they span 360 to 440. Centres 130
// either side of the middle leave a gap of 60 between the two 200-wide buttons.
Rect buttonRect(Size win, float centreX) {
  const Rect panel = panelRect(win);
  return {centreX - kButton.width / 2, panel.minY() + 40.0f, kButton.width, kButton.height};
}

}  // namespace

ExitPrompt::ExitPrompt(std::function<void()> onQuit) : onQuit_(std::move(onQuit)) {}

void ExitPrompt::show() {
  showing_ = true;
  quitButton_.reset();
  stayButton_.reset();
  Director::instance().addOverlay(this);
}

Rect ExitPrompt::panel() const { return panelRect(Director::instance().getWinSize()); }

Rect ExitPrompt::quitRect() const {
  const Size win = Director::instance().getWinSize();
  return buttonRect(win, win.width / 2 - 130.0f);
}

Rect ExitPrompt::stayRect() const {
  const Size win = Director::instance().getWinSize();
  return buttonRect(win, win.width / 2 + 130.0f);
}

void ExitPrompt::placeButtons() {
  quitButton_.setRect(quitRect());
  stayButton_.setRect(stayRect());
}

void ExitPrompt::draw(Renderer& renderer, Size designSize) {
  placeButtons();
  fillRect(renderer, {0, 0, designSize.width, designSize.height}, look::kDim);
  const Rect panel = panelRect(designSize);
  drawPanel(renderer, panel);
  question_.draw(renderer, {designSize.width / 2, panel.maxY() - 90.0f}, look::kInk);
  quitButton_.draw(renderer, look::kCoral);
  stayButton_.draw(renderer, look::kLeaf);
}

bool ExitPrompt::handleTouch(TouchPhase phase, Vec2 world) {
  placeButtons();
  if (quitButton_.track(phase, world)) {
    // Hidden before the callback runs, so the callback already finds the prompt inactive.
    hide();
    if (onQuit_) onQuit_();
  } else if (stayButton_.track(phase, world)) {
    hide();
  }
  return true;
}

bool ExitPrompt::handleKey(KeyCode code, bool pressed) {
  if (code == KeyCode::kBack && !pressed) hide();
  return true;
}

}  // namespace engine::standins
