/*
 * Turns SDL's mouse, finger, wheel and key events into touches, scrolls and back-key presses
 * queued on the director. The mouse and the fingers compete for a single touch: the first press
 * inside the game's area claims it through source_, and only that source can move or end it. Each
 * step stores its position in last_, so liftTouch can end the touch without an event. Wheel and
 * back-key input pass through without regard to that state.
 */
#include "sdl_input.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/key_code.h"

namespace engine::sdl {

namespace {

// The game knows one finger; it is touch number 0 wherever it came from.
constexpr int kTouchId = 0;

Vec2 mousePoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

Vec2 fingerPoint(const SDL_TouchFingerEvent& e, Size window) {
  // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
  return {e.x * window.width, e.y * window.height};
}

bool inside(Vec2 p, const Rect& area) {
  // The far edges are outside: with an area from 100 to 700, x = 100 is in and x = 700 is not.
  return p.x >= area.minX() && p.x < area.maxX() && p.y >= area.minY() && p.y < area.maxY();
}

// A window point relative to the game's area, held on the area's edges.
Vec2 inArea(Vec2 p, const Rect& area) {
  // With an area from 100 to 700, x = 750 becomes 600 and x = 50 becomes 0. The far edge is
  // included here, so a result can equal the area's full width.
  return {std::clamp(p.x, area.minX(), area.maxX()) - area.minX(),
          std::clamp(p.y, area.minY(), area.maxY()) - area.minY()};
}

}  // namespace

DeveloperKey developerKeyOf(const SDL_Event& event) {
  // Without the repeat check a held key would flip its toggle over and over.
  if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return DeveloperKey::kNone;
  switch (event.key.keysym.sym) {
    case SDLK_F11:
      return DeveloperKey::kFullscreen;
    case SDLK_F12:
      return DeveloperKey::kScreenshot;
    case SDLK_F3:
      return DeveloperKey::kStats;
    case SDLK_F4:
      return DeveloperKey::kPhysicsOutlines;
    default:
      return DeveloperKey::kNone;
  }
}

bool isBackKey(SDL_Keycode key) {
  return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

// Only a press or a scroll must lie inside the area. Moves and releases are not tested, so a drag
// that leaves it goes on and still gets its end.
bool InputMapper::feed(const SDL_Event& event, Director& director, Size windowSize,
                       const Rect& gameArea) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL repeats finger touches as mouse events; the finger events already carry them.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          source_ != Source::kNone ||
          !inside(mousePoint(event.button.x, event.button.y), gameArea)) {
        return false;
      }
      source_ = Source::kMouse;
      last_ = inArea(mousePoint(event.button.x, event.button.y), gameArea);
      director.queueTouchBegan(kTouchId, last_);
      return true;
    case SDL_MOUSEMOTION:
      // Motion without a claimed press is hovering, which the game never hears of.
      if (event.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::kMouse) return false;
      last_ = inArea(mousePoint(event.motion.x, event.motion.y), gameArea);
      director.queueTouchMoved(kTouchId, last_);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          source_ != Source::kMouse) {
        return false;
      }
      source_ = Source::kNone;
      last_ = inArea(mousePoint(event.button.x, event.button.y), gameArea);
      director.queueTouchEnded(kTouchId, last_);
      return true;
    case SDL_FINGERDOWN:
      // A second finger is not the game's.
      if (source_ != Source::kNone || !inside(fingerPoint(event.tfinger, windowSize), gameArea))
        return false;
      source_ = Source::kFinger;
      // Remembered so that other fingers' events can be told apart. A finger refused while this
      // one is down does not take over when it lifts; it has to press again.
      finger_ = event.tfinger.fingerId;
      last_ = inArea(fingerPoint(event.tfinger, windowSize), gameArea);
      director.queueTouchBegan(kTouchId, last_);
      return true;
    case SDL_FINGERMOTION:
      if (source_ != Source::kFinger || event.tfinger.fingerId != finger_) return false;
      last_ = inArea(fingerPoint(event.tfinger, windowSize), gameArea);
      director.queueTouchMoved(kTouchId, last_);
      return true;
    case SDL_FINGERUP:
      if (source_ != Source::kFinger || event.tfinger.fingerId != finger_) return false;
      source_ = Source::kNone;
      last_ = inArea(fingerPoint(event.tfinger, windowSize), gameArea);
      director.queueTouchEnded(kTouchId, last_);
      return true;
    case SDL_MOUSEWHEEL: {
      const Vec2 pointer = mousePoint(event.wheel.mouseX, event.wheel.mouseY);
      // The game needs the place as well as the amount, so scrolling over the bars is dropped.
      if (event.wheel.which == SDL_TOUCH_MOUSEID || !inside(pointer, gameArea)) return false;
      // A touchpad's two-finger scroll comes as fractions of a notch.
      const float notches = event.wheel.preciseY;
      // A flipped wheel reports the opposite sign, so -0.5 is queued as 0.5.
      director.queueScroll(inArea(pointer, gameArea),
                           event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is dropped, so holding the key gives one press and one release.
      if (event.key.repeat != 0 || !isBackKey(event.key.keysym.sym)) return false;
      director.queueKey(KeyCode::kBack, event.type == SDL_KEYDOWN);
      return true;
    default:
      return false;
  }
}

void InputMapper::liftTouch(Director& director) {
  if (source_ == Source::kNone) return;
  // Once the source is cleared, the real release that may still come is ignored, and the touch
  // ends only once.
  source_ = Source::kNone;
  director.queueTouchEnded(kTouchId, last_);
}

}  // namespace engine::sdl
