#include "sdl_input.h"

#include "engine/director.h"
#include "engine/key_code.h"

namespace engine::sdl {

namespace {

// The game knows one finger; it is touch number 0 wherever it came from.
constexpr int kTouchId = 0;

Vec2 mousePoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

Vec2 fingerPoint(const SDL_TouchFingerEvent& e, Size frame) {
  return {e.x * frame.width, e.y * frame.height};
}

}  // namespace

DeveloperKey developerKeyOf(const SDL_Event& event) {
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

bool InputMapper::feed(const SDL_Event& event, Director& director, Size frameSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL repeats finger touches as mouse events; the finger events already carry them.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          source_ != Source::kNone) {
        return false;
      }
      source_ = Source::kMouse;
      last_ = mousePoint(event.button.x, event.button.y);
      director.queueTouchBegan(kTouchId, last_);
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::kMouse) return false;
      last_ = mousePoint(event.motion.x, event.motion.y);
      director.queueTouchMoved(kTouchId, last_);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          source_ != Source::kMouse) {
        return false;
      }
      source_ = Source::kNone;
      last_ = mousePoint(event.button.x, event.button.y);
      director.queueTouchEnded(kTouchId, last_);
      return true;
    case SDL_FINGERDOWN:
      if (source_ != Source::kNone) return false;  // a second finger is not the game's
      source_ = Source::kFinger;
      finger_ = event.tfinger.fingerId;
      last_ = fingerPoint(event.tfinger, frameSize);
      director.queueTouchBegan(kTouchId, last_);
      return true;
    case SDL_FINGERMOTION:
      if (source_ != Source::kFinger || event.tfinger.fingerId != finger_) return false;
      last_ = fingerPoint(event.tfinger, frameSize);
      director.queueTouchMoved(kTouchId, last_);
      return true;
    case SDL_FINGERUP:
      if (source_ != Source::kFinger || event.tfinger.fingerId != finger_) return false;
      source_ = Source::kNone;
      last_ = fingerPoint(event.tfinger, frameSize);
      director.queueTouchEnded(kTouchId, last_);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat != 0 || !isBackKey(event.key.keysym.sym)) return false;
      director.queueKey(KeyCode::kBack, event.type == SDL_KEYDOWN);
      return true;
    default:
      return false;
  }
}

void InputMapper::cancelTouch(Director& director) {
  if (source_ == Source::kNone) return;
  source_ = Source::kNone;
  director.queueTouchCancelled(kTouchId, last_);
}

}  // namespace engine::sdl
