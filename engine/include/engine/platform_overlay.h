#pragma once
// Something the platform shows over the game (an ad's video, an exit prompt): drawn after the
// running scene, stepped every frame even while the game stands still, and first to see every
// touch and key. It is not a scene: the game's scene stack does not change while it shows.

#include "engine/geometry.h"
#include "engine/key_code.h"

namespace engine {

class Renderer;

enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

class PlatformOverlay {
 public:
  virtual ~PlatformOverlay() = default;
  /// Only an active overlay is stepped, drawn and asked about input.
  virtual bool isActive() const = 0;
  /// Advances by `dt` seconds; called once per frame that runs, before the game's input.
  virtual void update(float /*dt*/) {}
  /// Draws over the scene, in world space (design units, y up).
  virtual void draw(Renderer& renderer, Size designSize) = 0;
  /// Return true to keep the touch (world coordinates) from the game.
  virtual bool handleTouch(TouchPhase /*phase*/, Vec2 /*world*/) { return true; }
  /// Return true to keep the key from the game.
  virtual bool handleKey(KeyCode /*code*/, bool /*pressed*/) { return true; }
};

/// What a window lays over the game's last frame while it waits for the player to come back
/// (it lost the focus): the program hands one to its platform, which shows it at the focus loss
/// and hides it when the player goes on. The platform does not own it.
class PauseOverlay : public PlatformOverlay {
 public:
  /// Lays it over the game, above every other overlay.
  virtual void show() = 0;
  virtual void hide() = 0;
};

}  // namespace engine
