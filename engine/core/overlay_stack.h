#pragma once
// The platform overlays shown over the game, bottom to top (not owned): stepped and drawn in
// that order, asked about input from the top down.

#include <vector>

#include "engine/geometry.h"
#include "engine/key_code.h"
#include "engine/platform_overlay.h"

namespace engine {

class Renderer;

class OverlayStack {
 public:
  /// Lays `overlay` on top (once; nullptr is ignored).
  void add(PlatformOverlay* overlay);
  void remove(PlatformOverlay* overlay);
  void clear() { overlays_.clear(); }
  bool hasActive() const;

  /// Steps the active overlays by `dt` seconds; one may add or remove overlays meanwhile.
  void update(float dt);
  /// Draws the active overlays over the scene, bottom first.
  void draw(Renderer& renderer, Size designSize) const;

  /// True when an active overlay kept the key or touch from the game, the top-most asked first.
  bool takesKey(KeyCode key, bool pressed) const;
  bool takesTouch(TouchPhase phase, Vec2 world) const;

 private:
  std::vector<PlatformOverlay*> overlays_;
};

}  // namespace engine
