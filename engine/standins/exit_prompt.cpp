#include "exit_prompt.h"

#include "engine/director.h"

namespace engine::standins {

namespace {

constexpr Size kPanel{560.0f, 300.0f};
constexpr Size kButton{200.0f, 80.0f};

Rect panelRect(Size win) {
  return {(win.width - kPanel.width) / 2, (win.height - kPanel.height) / 2, kPanel.width,
          kPanel.height};
}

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
  fillRect(renderer, {0, 0, designSize.width, designSize.height}, {0, 0, 0, 150});
  const Rect panel = panelRect(designSize);
  fillRect(renderer, panel, {250, 246, 236, 255});
  question_.draw(renderer, {designSize.width / 2, panel.maxY() - 80.0f}, {40, 44, 60, 255});
  quitButton_.draw(renderer, {220, 80, 70, 255}, {255, 255, 255, 255});
  stayButton_.draw(renderer, {60, 150, 90, 255}, {255, 255, 255, 255});
}

bool ExitPrompt::handleTouch(TouchPhase phase, Vec2 world) {
  placeButtons();
  if (quitButton_.track(phase, world)) {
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
