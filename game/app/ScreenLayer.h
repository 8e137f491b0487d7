#pragma once
// The common shape of every screen: a layer alone in its own scene, with the last touch
// position, the input lock members, the tap sound, the press pulse of buttons and the
// initialiser tail that locks input for the screen's first second.

#include <functional>
#include <memory>
#include <new>

#include "engine/geometry.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/touch.h"

class ScreenLayer : public engine::Layer {
 public:
  /// Scene builder shared by every screen: builds the layer without throwing, runs its
  /// initialiser and adds it as the scene's only child. A failed allocation or initialiser
  /// leaves the scene without a layer.
  template <class Screen>
  static std::unique_ptr<engine::Scene> buildScene(std::unique_ptr<engine::Scene> scene) {
    std::unique_ptr<Screen> layer(new (std::nothrow) Screen());
    if (!layer) return scene;
    if (!layer->init()) return scene;
    scene->addChild(std::move(layer));
    return scene;
  }

  /// Builds every child; ends with finishInputSetup(). Returns true.
  virtual bool init() = 0;

  /// Turns the engine-wide input dispatcher on (and, on most screens, the back key).
  void Touch_Enable();
  /// Turns it off (and, on most screens, the back key).
  void Touch_Disable();
  /// Turns on the layer's back-key handling.
  void KeyBackOn();
  /// "tap button.mp3" once: no loop, pitch 1.0, pan 0.0, gain 1.0.
  void Tap_Sound();

  /// The touch handlers: each stores the position in touchPoint first.
  virtual bool onTouchBegan(engine::Touch& touch);
  virtual void onTouchMoved(engine::Touch& touch);
  virtual void onTouchEnded(engine::Touch& touch);

  /// Last touch position in this layer's own coordinates.
  engine::Vec2 touchPoint;

 protected:
  /// Main menu and splash keep the back key out of Touch_Enable/Touch_Disable.
  explicit ScreenLayer(bool inputLockIncludesBackKey = true)
      : inputLockIncludesBackKey_(inputLockIncludesBackKey) {}

  /// Stores the touch's location in layer coordinates in touchPoint.
  void storeTouchPoint(const engine::Touch& touch);
  /// True when touchPoint lies inside `button`'s bounding box in its parent's space.
  bool isHit(const engine::Node* button) const;
  /// The press pulse: scale to 0.9 of (sx, sy) in `seconds`, back in `seconds`, then `action`.
  /// The action never runs if the screen is left first.
  void pressPulse(engine::Node* button, float seconds, float sx, float sy,
                  std::function<void()> action);
  /// Registers the single-touch listener bound to the three touch handlers.
  void registerTouchListener();
  /// The initialiser tail: touch listener; KeyBackOn after 2.0 s; dispatcher off;
  /// Touch_Enable after 1.0 s.
  void finishInputSetup();

 private:
  bool inputLockIncludesBackKey_;
};
