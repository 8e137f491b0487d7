#include <algorithm>
#include <functional>

#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/touch.h"
#include "engine/ui_button.h"
#include "engine/ui_scroll_view.h"
#include "scroll_bar.h"

namespace engine::ui {

namespace {

constexpr int kScrollBarZOrder = 1000;
// Past an end, the content follows the finger at this fraction of its movement.
constexpr float kOverscrollResistance = 0.5f;

void forEachDescendant(Node* node, const std::function<void(Node*)>& fn) {
  for (Node* child : node->getChildren()) {
    fn(child);
    forEachDescendant(child, fn);
  }
}

}  // namespace

ScrollView::ScrollView() {
  // Cells scrolled out of the visible area are not drawn over the rest of the screen.
  setClippingEnabled(true);
  inner_ = addChild(Node::create());
  scrollBar_ = addChild(std::make_unique<ScrollBar>(), kScrollBarZOrder);
  static_cast<ScrollBar*>(scrollBar_)->setBarOpacity(scrollBarOpacity_);
}

ScrollView::~ScrollView() = default;

std::unique_ptr<ScrollView> ScrollView::create() { return std::make_unique<ScrollView>(); }

void ScrollView::setContentSize(Size size) {
  Node::setContentSize(size);
  applyOffset(std::clamp(offset_, 0.0f, getMaxScrollOffset()));
}

void ScrollView::setInnerContainerSize(Size size) {
  inner_->setContentSize(size);
  applyOffset(std::clamp(offset_, 0.0f, getMaxScrollOffset()));
}

Size ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

float ScrollView::getMaxScrollOffset() const {
  return std::max(0.0f, inner_->getContentSize().height - getContentSize().height);
}

void ScrollView::setScrollOffset(float offset) {
  if (bouncing_) unscheduleUpdate();
  bouncing_ = false;
  applyOffset(std::clamp(offset, 0.0f, getMaxScrollOffset()));
}

void ScrollView::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  if (!enabled && tracking_) {
    cancelButtonsHolding(touchId_);
    tracking_ = false;
    dragging_ = false;
    startBounceIfOutside();
  }
}

void ScrollView::setScrollBarEnabled(bool enabled) {
  scrollBarEnabled_ = enabled;
  scrollBar_->setVisible(enabled);
}

void ScrollView::setScrollBarOpacity(std::uint8_t opacity) {
  scrollBarOpacity_ = opacity;
  static_cast<ScrollBar*>(scrollBar_)->setBarOpacity(opacity);
}

bool ScrollView::isInVisibleArea(Vec2 worldPoint) const {
  const Size s = getContentSize();
  return Rect(0, 0, s.width, s.height).containsPoint(convertToNodeSpace(worldPoint));
}

void ScrollView::onEnter() {
  Node::onEnter();
  if (listener_) return;
  auto listener = std::make_unique<TouchListener>();
  listener->swallowTouches = true;
  listener->onTouchBegan = [this](Touch& t) {
    if (!takesTouches() || !isInVisibleArea(t.getLocation())) return false;
    beginTracking(t);
    return true;
  };
  listener->onTouchMoved = [this](Touch& t) { trackMove(t); };
  listener->onTouchEnded = [this](Touch& t) { endTracking(t); };
  listener->onTouchCancelled = [this](Touch& t) { endTracking(t); };
  listener_ = Director::instance().dispatcher().addTouchListener(std::move(listener), this);

  auto wheel = std::make_unique<ScrollListener>();
  wheel->onScroll = [this](Vec2 world, float notches) {
    if (!takesTouches() || direction_ == ScrollDirection::kNone || !isInVisibleArea(world))
      return false;
    // Towards the top of the list is towards offset 0.
    setScrollOffset(offset_ - notches * kWheelStep);
    return true;
  };
  wheelListener_ = Director::instance().dispatcher().addScrollListener(std::move(wheel), this);
}

void ScrollView::onExit() {
  if (listener_) Director::instance().dispatcher().removeListener(listener_);
  if (wheelListener_) Director::instance().dispatcher().removeListener(wheelListener_);
  listener_ = nullptr;
  wheelListener_ = nullptr;
  tracking_ = false;
  dragging_ = false;
  Node::onExit();
}

bool ScrollView::takesTouches() const {
  if (!touchEnabled_ || !isRunning()) return false;
  for (const Node* n = this; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

void ScrollView::childTouchBegan(const Touch& touch) {
  if (takesTouches()) beginTracking(touch);
}

void ScrollView::childTouchMoved(const Touch& touch) { trackMove(touch); }

void ScrollView::childTouchEnded(const Touch& touch) { endTracking(touch); }

void ScrollView::beginTracking(const Touch& touch) {
  // One finger at a time; the latest one wins, so a touch whose end never came (its button
  // left the scene) cannot block the view.
  tracking_ = true;
  dragging_ = false;
  touchId_ = touch.id;
  touchStart_ = touch.getLocation();
  lastPoint_ = touch.getLocation();
  // A finger on content that is springing back holds it where it is.
  if (bouncing_) unscheduleUpdate();
  bouncing_ = false;
}

void ScrollView::trackMove(const Touch& touch) {
  if (!tracking_ || touch.id != touchId_) return;
  const Vec2 point = touch.getLocation();
  if (!dragging_) {
    if (direction_ == ScrollDirection::kNone || point.distance(touchStart_) <= kDragThreshold)
      return;
    // The press has become a scroll: the button under the finger lets go, and the content
    // catches up with the whole way the finger has come.
    dragging_ = true;
    cancelButtonsHolding(touchId_);
    lastPoint_ = touchStart_;
  }
  const float dy = convertToNodeSpace(point).y - convertToNodeSpace(lastPoint_).y;
  lastPoint_ = point;
  const float maxOffset = getMaxScrollOffset();
  float next = offset_ + dy;
  if (!bounce_) {
    next = std::clamp(next, 0.0f, maxOffset);
  } else if (next < 0.0f || next > maxOffset) {
    // Beyond an end the content follows at reduced speed: the whole step when it was already
    // out, otherwise only the part of the step past the end.
    const bool wasOut = offset_ < 0.0f || offset_ > maxOffset;
    const float base = wasOut ? offset_ : (next < 0.0f ? 0.0f : maxOffset);
    next = base + (next - base) * kOverscrollResistance;
  }
  applyOffset(next);
}

void ScrollView::endTracking(const Touch& touch) {
  if (!tracking_ || touch.id != touchId_) return;
  tracking_ = false;
  dragging_ = false;
  startBounceIfOutside();
}

void ScrollView::cancelButtonsHolding(int touchId) {
  forEachDescendant(inner_, [touchId](Node* n) {
    if (auto* button = dynamic_cast<Button*>(n)) button->cancelTouch(touchId);
  });
}

void ScrollView::startBounceIfOutside() {
  const float target = std::clamp(offset_, 0.0f, getMaxScrollOffset());
  if (target == offset_) return;
  bouncing_ = true;
  bounceFrom_ = offset_;
  bounceTo_ = target;
  bounceElapsed_ = 0.0f;
  scheduleUpdate();
}

void ScrollView::update(float dt) {
  if (!bouncing_) {
    unscheduleUpdate();
    return;
  }
  bounceElapsed_ += dt;
  const float t = std::min(1.0f, bounceElapsed_ / kBounceSeconds);
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // quick at first, settling at the end
  if (t >= 1.0f) {
    bouncing_ = false;
    unscheduleUpdate();
    applyOffset(bounceTo_);
    return;
  }
  applyOffset(bounceFrom_ + (bounceTo_ - bounceFrom_) * eased);
}

void ScrollView::applyOffset(float offset) {
  offset_ = offset;
  const Size view = getContentSize();
  const float innerHeight = inner_->getContentSize().height;
  // Offset 0 puts the inner container's top edge on the visible area's top edge.
  inner_->setPosition(0.0f, view.height - innerHeight + offset_);
  static_cast<ScrollBar*>(scrollBar_)->fit(view, innerHeight, offset_);
}

}  // namespace engine::ui
