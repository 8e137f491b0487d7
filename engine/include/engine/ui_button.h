#pragma once
// A widget button: a node that shows a picture (another while held, another while disabled) and
// reports each stage of a touch to one callback.
//
// Touches: a touch that begins on the button's bounding box is claimed while the button is
// running, enabled and visible with all its ancestors. Inside a ScrollView it must also begin
// inside the scroll view's visible area. A claimed touch is swallowed (of stacked buttons only the
// front one hears it); inside a scroll view the button hands it on to the view, and once the
// finger drags further than ScrollView::kDragThreshold the view scrolls and the button is told
// kCanceled (it never hears kEnded for that touch).

#include <functional>
#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

class Sprite;
class TouchListener;
struct Touch;

namespace ui {

class ScrollView;

/// What happened to the touch a Button holds.
enum class TouchEventType {
  kBegan,     ///< the finger came down on the button
  kMoved,     ///< the held finger moved (on or off the button)
  kEnded,     ///< the finger was lifted on the button: a tap
  kCanceled,  ///< lifted off the button, taken over by a scroll view, or taken away
};

class Button : public Node {
 public:
  /// Called with the button and the stage of the touch; the button may be removed inside.
  using TouchCallback = std::function<void(Button* sender, TouchEventType type)>;

  /// A button with no pictures and no size; create() is the usual way in.
  Button();
  ~Button() override;

  /// A button showing `normalFile` at rest, `pressedFile` while held and `disabledFile` while
  /// disabled (empty or unreadable: the normal picture is shown instead). Content size and
  /// anchor (0.5, 0.5) as a sprite of the normal picture.
  static std::unique_ptr<Button> create(const std::string& normalFile,
                                        const std::string& pressedFile = {},
                                        const std::string& disabledFile = {});

  /// Replaces the callback (one per button).
  void addTouchEventListener(TouchCallback callback) { callback_ = std::move(callback); }

  /// A disabled button shows its disabled picture and claims no touches; disabling it while
  /// held cancels the touch. Enabled by default.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  /// True while a finger holds the button and is on it (the pressed picture is shown).
  bool isHighlighted() const { return highlighted_; }

  /// The picture shown at rest (a child of the button, below any children you add).
  Sprite* getNormalImage() const { return normal_; }

  /// Starts listening for touches (at the button's place in the scene graph).
  void onEnter() override;
  /// Stops listening; a held touch is dropped with kCanceled.
  void onExit() override;

  /// Drops the touch `touchId` if this button holds it, telling the callback kCanceled (a scroll
  /// view calls it when a drag becomes a scroll).
  void cancelTouch(int touchId);
  /// True while the button holds a touch (from kBegan until kEnded or kCanceled).
  bool isTracking() const { return tracking_; }

 private:
  bool onTouchBegan(Touch& touch);
  void onTouchMoved(Touch& touch);
  void onTouchEnded(Touch& touch, bool cancelled);
  bool takesTouches() const;
  bool isOnButton(Vec2 worldPoint) const;
  ScrollView* enclosingScrollView() const;
  void setHighlighted(bool highlighted);
  void showPicture();
  void report(TouchEventType type);

  Sprite* normal_ = nullptr;
  Sprite* pressed_ = nullptr;
  Sprite* disabled_ = nullptr;
  TouchCallback callback_;
  TouchListener* listener_ = nullptr;  // owned by the director's dispatcher
  bool enabled_ = true;
  bool highlighted_ = false;
  bool claimed_ = false;   // the dispatcher gives this button the touch touchId_
  bool tracking_ = false;  // ... and the callback still hears about it
  int touchId_ = 0;
};

}  // namespace ui
}  // namespace engine
