#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/sprite.h"
#include "engine/touch.h"
#include "engine/ui_button.h"
#include "engine/ui_scroll_view.h"

namespace engine::ui {

namespace {

// The pictures sit below every child the game adds (a selection mark, say).
constexpr int kPictureZOrder = -1;

Sprite* addPicture(Button& button, const std::string& fileName) {
  if (fileName.empty()) return nullptr;
  auto sprite = Sprite::create(fileName);
  if (!sprite->getPicture()) return nullptr;  // unreadable: the normal picture stands in
  return button.addChild(std::move(sprite), kPictureZOrder);
}

}  // namespace

Button::Button() { setAnchorPoint({0.5f, 0.5f}); }

Button::~Button() = default;

std::unique_ptr<Button> Button::create(const std::string& normalFile,
                                       const std::string& pressedFile,
                                       const std::string& disabledFile) {
  auto button = std::make_unique<Button>();
  auto normal = Sprite::create(normalFile);
  button->setContentSize(normal->getContentSize());
  button->normal_ = button->addChild(std::move(normal), kPictureZOrder);
  button->pressed_ = addPicture(*button, pressedFile);
  button->disabled_ = addPicture(*button, disabledFile);
  const Size size = button->getContentSize();
  for (Sprite* s : {button->normal_, button->pressed_, button->disabled_}) {
    if (s) s->setPosition(size.width / 2, size.height / 2);
  }
  button->showPicture();
  return button;
}

void Button::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!enabled_ && tracking_) cancelTouch(touchId_);
  showPicture();
}

void Button::onEnter() {
  Node::onEnter();
  if (listener_) return;
  auto listener = std::make_unique<TouchListener>();
  // Swallowed even inside a scroll view: of stacked buttons only the front one hears a touch,
  // and it hands the touch on to the view itself.
  listener->swallowTouches = true;
  listener->onTouchBegan = [this](Touch& t) { return onTouchBegan(t); };
  listener->onTouchMoved = [this](Touch& t) { onTouchMoved(t); };
  listener->onTouchEnded = [this](Touch& t) { onTouchEnded(t, false); };
  listener->onTouchCancelled = [this](Touch& t) { onTouchEnded(t, true); };
  listener_ = Director::instance().dispatcher().addTouchListener(std::move(listener), this);
}

void Button::onExit() {
  if (tracking_) cancelTouch(touchId_);
  claimed_ = false;
  if (listener_) Director::instance().dispatcher().removeListener(listener_);
  listener_ = nullptr;
  Node::onExit();
}

void Button::cancelTouch(int touchId) {
  if (!tracking_ || touchId != touchId_) return;
  tracking_ = false;
  setHighlighted(false);
  report(TouchEventType::kCanceled);
}

bool Button::takesTouches() const {
  if (!enabled_ || !isRunning()) return false;
  for (const Node* n = this; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

bool Button::isOnButton(Vec2 worldPoint) const {
  const Node* parent = getParent();
  if (!parent || !getBoundingBox().containsPoint(parent->convertToNodeSpace(worldPoint)))
    return false;
  // Content scrolled out of the visible area is not there for the finger.
  const ScrollView* view = enclosingScrollView();
  return !view || view->isInVisibleArea(worldPoint);
}

ScrollView* Button::enclosingScrollView() const {
  for (Node* n = getParent(); n; n = n->getParent()) {
    if (auto* view = dynamic_cast<ScrollView*>(n)) return view;
  }
  return nullptr;
}

bool Button::onTouchBegan(Touch& touch) {
  // One finger at a time.
  if (claimed_ || !takesTouches() || !isOnButton(touch.getLocation())) return false;
  claimed_ = true;
  tracking_ = true;
  touchId_ = touch.id;
  setHighlighted(true);
  report(TouchEventType::kBegan);
  if (ScrollView* view = enclosingScrollView()) view->childTouchBegan(touch);
  return true;
}

void Button::onTouchMoved(Touch& touch) {
  if (!claimed_ || touch.id != touchId_) return;
  // The view first: when this move turns the press into a scroll the button hears kCanceled,
  // not kMoved, and from then on only passes the touch on.
  if (ScrollView* view = enclosingScrollView()) view->childTouchMoved(touch);
  if (!tracking_) return;
  setHighlighted(isOnButton(touch.getLocation()));
  report(TouchEventType::kMoved);
}

void Button::onTouchEnded(Touch& touch, bool cancelled) {
  if (!claimed_ || touch.id != touchId_) return;
  claimed_ = false;
  if (ScrollView* view = enclosingScrollView()) view->childTouchEnded(touch);
  if (!tracking_) return;
  tracking_ = false;
  const bool tap = !cancelled && isOnButton(touch.getLocation());
  setHighlighted(false);
  report(tap ? TouchEventType::kEnded : TouchEventType::kCanceled);
}

void Button::setHighlighted(bool highlighted) {
  if (highlighted_ == highlighted) return;
  highlighted_ = highlighted;
  showPicture();
}

void Button::showPicture() {
  Sprite* shown = normal_;
  if (!enabled_ && disabled_) shown = disabled_;
  if (enabled_ && highlighted_ && pressed_) shown = pressed_;
  for (Sprite* s : {normal_, pressed_, disabled_}) {
    if (s) s->setVisible(s == shown);
  }
}

void Button::report(TouchEventType type) {
  // A copy: the callback may replace itself while it runs.
  if (TouchCallback callback = callback_) callback(this, type);
}

}  // namespace engine::ui
