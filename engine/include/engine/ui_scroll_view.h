#pragma once
// A widget scroll view: a visible area (its content size) through which a larger inner
// container is dragged up and down. Drawing is not clipped to the visible area; touches are.
//
// Placement: anchor (0, 0), so the position is the visible area's lower-left corner. The inner
// container's top edge starts at the top of the visible area ("scrolled to the top") and stays
// there when either size changes. A drag that starts inside the visible area is claimed and
// swallowed, and so is a touch on a Button inside it, which hands the touch on; with bounce on the
// content follows the finger past the ends at half speed and springs back over kBounceSeconds after
// the finger is lifted, with bounce off it stops at them. The mouse wheel and a touchpad scroll it
// too, while the pointer is over the visible area, and stop at the ends.

#include <cstdint>
#include <memory>

#include "engine/node.h"

namespace engine {

class ScrollListener;
class TouchListener;
struct Touch;

namespace ui {

/// Which way a ScrollView scrolls.
enum class ScrollDirection {
  kNone,      ///< not at all (touches are still claimed)
  kVertical,  ///< up and down
};

class ScrollView : public Node {
 public:
  /// Distance in world units a finger must move before a press becomes a scroll.
  static constexpr float kDragThreshold = 10.0f;
  /// Seconds the content takes to spring back after a drag past an end.
  static constexpr float kBounceSeconds = 0.3f;
  /// How far one notch of the wheel scrolls, in the view's own units.
  static constexpr float kWheelStep = 80.0f;

  /// An empty, vertical scroll view of no size; create() is the usual way in.
  ScrollView();
  ~ScrollView() override;

  /// An empty, vertical scroll view of no size.
  static std::unique_ptr<ScrollView> create();

  /// Visible area in the scroll view's own units; the inner container keeps its top edge there.
  void setContentSize(Size size) override;
  /// Size of the scrolled content; at least the visible area's size is used for the limits.
  void setInnerContainerSize(Size size);
  Size getInnerContainerSize() const;
  /// The node that scrolls: put the content here, in its own units (origin lower-left).
  Node* getInnerContainer() const { return inner_; }
  /// Adds `child` to the inner container and returns it.
  template <class T>
  T* addContent(std::unique_ptr<T> child, int localZOrder = 0) {
    return inner_->addChild(std::move(child), localZOrder);
  }

  void setDirection(ScrollDirection direction) { direction_ = direction; }
  ScrollDirection getDirection() const { return direction_; }
  /// Whether a drag may pass the ends and spring back. Off by default.
  void setBounceEnabled(bool enabled) { bounce_ = enabled; }
  bool isBounceEnabled() const { return bounce_; }
  /// Whether the view claims touches at all. On by default.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  /// Whether the scroll bar is drawn at the right edge of the visible area. On by default.
  void setScrollBarEnabled(bool enabled);
  bool isScrollBarEnabled() const { return scrollBarEnabled_; }
  /// Opacity 0..255 of the scroll bar (0 hides it); 100 by default.
  void setScrollBarOpacity(std::uint8_t opacity);
  std::uint8_t getScrollBarOpacity() const { return scrollBarOpacity_; }

  /// How far the content is scrolled down from the top, in own units: 0 at the top, the
  /// largest value at the bottom, outside that range only while bouncing.
  float getScrollOffset() const { return offset_; }
  /// The largest offset: inner height minus visible height (0 when the content fits).
  float getMaxScrollOffset() const;
  /// Scrolls to `offset` at once (clamped to the ends), stopping any spring-back.
  void setScrollOffset(float offset);
  /// True while a finger is dragging the content.
  bool isDragging() const { return dragging_; }
  /// True while the content springs back to an end.
  bool isBouncing() const { return bouncing_; }

  /// True when `worldPoint` lies in the visible area (edges included).
  bool isInVisibleArea(Vec2 worldPoint) const;

  /// A Button inside the view hands on each stage of the touch it claimed, so that the view can
  /// turn a drag into a scroll (the button is then told kCanceled).
  void childTouchBegan(const Touch& touch);
  void childTouchMoved(const Touch& touch);
  void childTouchEnded(const Touch& touch);

  /// Starts listening for touches and the wheel (at the view's place in the scene graph).
  void onEnter() override;
  /// Stops listening and ends any drag.
  void onExit() override;
  /// Steps the spring-back.
  void update(float dt) override;

 private:
  void beginTracking(const Touch& touch);
  void trackMove(const Touch& touch);
  void endTracking(const Touch& touch);
  bool takesTouches() const;
  void cancelButtonsHolding(int touchId);
  void applyOffset(float offset);
  void startBounceIfOutside();

  Node* inner_ = nullptr;
  Node* scrollBar_ = nullptr;
  TouchListener* listener_ = nullptr;        // owned by the director's dispatcher
  ScrollListener* wheelListener_ = nullptr;  // likewise
  ScrollDirection direction_ = ScrollDirection::kVertical;
  bool bounce_ = false;
  bool touchEnabled_ = true;
  bool scrollBarEnabled_ = true;
  std::uint8_t scrollBarOpacity_ = 100;
  float offset_ = 0.0f;

  bool tracking_ = false;
  bool dragging_ = false;
  int touchId_ = 0;
  Vec2 touchStart_;
  Vec2 lastPoint_;

  bool bouncing_ = false;
  float bounceFrom_ = 0.0f;
  float bounceTo_ = 0.0f;
  float bounceElapsed_ = 0.0f;
};

}  // namespace ui
}  // namespace engine
