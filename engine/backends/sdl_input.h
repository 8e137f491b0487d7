#pragma once
// SDL input as the engine sees it: one touch (the left mouse button or the first finger) in
// window pixels, origin top-left, the mouse wheel (or a touchpad's scroll) and the back key.
// Private to the backend.

#include <SDL.h>

#include "engine/geometry.h"

namespace engine {
class Director;
}

namespace engine::sdl {

/// Keys that drive the player itself rather than the game.
enum class DeveloperKey { kNone, kFullscreen, kScreenshot, kStats, kPhysicsOutlines };

/// The developer key pressed in `event` (key presses only, auto-repeat ignored).
DeveloperKey developerKeyOf(const SDL_Event& event);

/// True for the keys the engine delivers as its back key: Escape, Backspace and AC Back
/// (Android's back button as SDL reports it).
bool isBackKey(SDL_Keycode key);

/// Turns mouse, finger and key events into the director's queued touches and keys.
class InputMapper {
 public:
  /// Queues what `event` means for the game; true when it was game input. `windowSize` is the
  /// window size in the units of the mouse coordinates and `gameArea` the part of it the game is
  /// shown in (origin top-left): touches reach the game relative to that area. A touch that
  /// begins on the bars around it is not the game's; one that strays onto them stays on the
  /// area's edge.
  bool feed(const SDL_Event& event, Director& director, Size windowSize, const Rect& gameArea);
  /// Ends a touch in progress as a lift where it last was: the window lost the player's
  /// attention mid-drag, and what the finger did (a pour, say) must end as it would on a phone.
  void liftTouch(Director& director);
  /// True while the button or the finger is down.
  bool isTouching() const { return source_ != Source::kNone; }

 private:
  enum class Source { kNone, kMouse, kFinger };
  Source source_ = Source::kNone;
  SDL_FingerID finger_ = 0;
  Vec2 last_;
};

}  // namespace engine::sdl
