#pragma once
// What the platform reported between two frames (touches, keys, wheel turns), in order, and the
// touches the game holds open. At the frame the platform overlays see each event first; what
// they leave goes to the game, or, while the game stands still, waits for its next frame.
// Touches are tracked here: the game is told where a finger was before and where it began, and
// a touch that an overlay takes over is cancelled for the game instead of left open.

#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "engine/key_code.h"
#include "engine/platform_overlay.h"
#include "engine/touch.h"

namespace engine {

class EventDispatcher;
class OverlayStack;
class View;

class InputQueue {
 public:
  /// Input for `game`, offered to `overlays` first; points are mapped to the world by `view`.
  /// All three outlive the queue.
  InputQueue(const OverlayStack& overlays, EventDispatcher& game, const View& view);

  /// A finger `id` at `viewPoint` (frame pixels, origin top-left).
  void queueTouch(TouchPhase phase, int id, Vec2 viewPoint);
  void queueKey(KeyCode code, bool pressed);
  void queueScroll(Vec2 viewPoint, float notches);
  /// Forgets the queue and the open touches.
  void clear();

  /// Delivers what is queued. While the game stands still (`gameRuns` false) the overlays still
  /// take their input, and what is the game's stays queued, ahead of anything queued meanwhile.
  void dispatch(bool gameRuns);

 private:
  struct Input {
    enum class Kind { kTouch, kKey, kScroll } kind;
    TouchPhase phase = TouchPhase::kBegan;
    int id = 0;
    Vec2 point;
    KeyCode key = KeyCode::kNone;
    bool pressed = false;
    float notches = 0;
  };

  void deliverKey(const Input& in, bool gameRuns);
  void deliverScroll(const Input& in, bool gameRuns);
  void deliverTouch(const Input& in, bool gameRuns);
  // An overlay took a touch: the game never hears it, and a touch it had begun is cancelled
  // (when it next runs).
  void cancelForOverlay(const Input& in, bool gameRuns);
  // The game hears a touch and the open touch it belongs to follows it.
  void deliverTouchToGame(const Input& in, Vec2 world);

  const OverlayStack& overlays_;
  EventDispatcher& game_;
  const View& view_;
  std::vector<Input> queued_;
  std::vector<Input> heldForTheGame_;
  std::unordered_map<int, Touch> open_;
};

}  // namespace engine
