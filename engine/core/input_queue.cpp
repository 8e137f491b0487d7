/*
 * Buffers input and hands it out once per dispatch call, in arrival order. Each event is offered
 * to the overlays, then either goes to the game or is parked in heldForTheGame_, which becomes the
 * front of the next queue. open_ holds the touches the game has been told about, and decides
 * whether a later move, end or cancel means anything to it.
 */
#include "input_queue.h"

#include "engine/event_dispatcher.h"
#include "engine/view.h"
#include "overlay_stack.h"

namespace engine {

InputQueue::InputQueue(const OverlayStack& overlays, EventDispatcher& game, const View& view)
    : overlays_(overlays), game_(game), view_(view) {}

void InputQueue::queueTouch(TouchPhase phase, int id, Vec2 viewPoint) {
  queued_.push_back({Input::Kind::kTouch, phase, id, viewPoint});
}

void InputQueue::queueKey(KeyCode code, bool pressed) {
  queued_.push_back({Input::Kind::kKey, TouchPhase::kBegan, 0, {}, code, pressed});
}

void InputQueue::queueScroll(Vec2 viewPoint, float notches) {
  queued_.push_back(
      {Input::Kind::kScroll, TouchPhase::kBegan, 0, viewPoint, KeyCode::kNone, false, notches});
}

// The game gets no cancel for touches dropped here; later moves and ends of those fingers find no
// open entry and are ignored.
void InputQueue::clear() {
  queued_.clear();
  heldForTheGame_.clear();
  open_.clear();
}

void InputQueue::dispatch(bool gameRuns) {
  // Taken out first: a handler may queue more (a synthetic touch), for the next frame.
  const std::vector<Input> events = std::move(queued_);
  // A moved-from vector has no guaranteed contents, so it is emptied before handlers add to it.
  queued_.clear();
  heldForTheGame_.clear();
  for (const Input& in : events) {
    switch (in.kind) {
      case Input::Kind::kKey:
        deliverKey(in, gameRuns);
        break;
      case Input::Kind::kScroll:
        deliverScroll(in, gameRuns);
        break;
      case Input::Kind::kTouch:
        deliverTouch(in, gameRuns);
        break;
    }
  }
  if (!heldForTheGame_.empty()) {
    // Held events are older than those queued by handlers during this call, so they go in front.
    // All of them pass the overlays again at the next dispatch.
    heldForTheGame_.insert(heldForTheGame_.end(), queued_.begin(), queued_.end());
    queued_ = std::move(heldForTheGame_);
    heldForTheGame_.clear();
  }
}

void InputQueue::deliverKey(const Input& in, bool gameRuns) {
  if (overlays_.takesKey(in.key, in.pressed)) return;
  if (gameRuns) {
    game_.dispatchKey(in.key, in.pressed);
  } else {
    heldForTheGame_.push_back(in);
  }
}

void InputQueue::deliverScroll(const Input& in, bool gameRuns) {
  // A wheel turned over a platform screen, or over a game that stands still, is nobody's.
  if (gameRuns && !overlays_.hasActive())
    game_.dispatchScroll(view_.viewToWorld(in.point), in.notches);
}

void InputQueue::deliverTouch(const Input& in, bool gameRuns) {
  // Mapped at delivery, not when queued, so a held touch uses the view as it is when the game
  // finally hears it.
  const Vec2 world = view_.viewToWorld(in.point);
  if (overlays_.takesTouch(in.phase, world)) {
    cancelForOverlay(in, gameRuns);
  } else if (!gameRuns) {
    heldForTheGame_.push_back(in);
  } else {
    deliverTouchToGame(in, world);
  }
}

void InputQueue::cancelForOverlay(const Input& in, bool gameRuns) {
  if (in.phase == TouchPhase::kBegan) return;
  const auto open = open_.find(in.id);
  if (open == open_.end()) return;
  // The entry stays open until the held cancel is delivered. Several moves taken meanwhile each
  // hold one; the first delivered closes the touch and the rest find nothing.
  if (!gameRuns) {
    Input cancel = in;
    cancel.phase = TouchPhase::kCancelled;
    // The game's last known point is used, not the one the overlay took.
    cancel.point = open->second.viewLocation;
    heldForTheGame_.push_back(cancel);
    return;
  }
  Touch cancelled = open->second;
  open_.erase(open);
  game_.dispatchTouchCancelled(cancelled);
}

void InputQueue::deliverTouchToGame(const Input& in, Vec2 world) {
  if (in.phase == TouchPhase::kBegan) {
    Touch& touch = open_[in.id];
    // An id may still have an entry from an earlier touch; resetting it keeps old state out of the
    // new one.
    touch = Touch{};
    touch.id = in.id;
    touch.location = touch.previousLocation = touch.startLocation = world;
    touch.viewLocation = in.point;
    game_.dispatchTouchBegan(touch);
    return;
  }
  const auto open = open_.find(in.id);
  if (open == open_.end()) return;  // a move or end without a start
  Touch& touch = open->second;
  // Must run before location is overwritten: after world points 10, 14 and 20, the game sees
  // previous 14 and current 20.
  touch.previousLocation = touch.location;
  touch.location = world;
  touch.viewLocation = in.point;
  if (in.phase == TouchPhase::kMoved) {
    game_.dispatchTouchMoved(touch);
    return;
  }
  // Copied because erase destroys the entry, and erased first so the touch is already closed while
  // the handler runs.
  Touch ended = touch;
  open_.erase(open);
  if (in.phase == TouchPhase::kEnded) {
    game_.dispatchTouchEnded(ended);
  } else {
    game_.dispatchTouchCancelled(ended);
  }
}

}  // namespace engine
