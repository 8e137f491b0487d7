/*
 * Passes frame steps, drawing and input on to a list of borrowed overlays. Activity is asked
 * afresh on each pass, so an overlay that goes idle keeps its place in the order.
 */
#include "overlay_stack.h"

#include <algorithm>

namespace engine {

void OverlayStack::add(PlatformOverlay* overlay) {
  // An overlay already in the list keeps its place: adding it again does not raise it to the top.
  if (overlay && std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end())
    overlays_.push_back(overlay);
}

void OverlayStack::remove(PlatformOverlay* overlay) {
  overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), overlay), overlays_.end());
}

bool OverlayStack::hasActive() const {
  return std::any_of(overlays_.begin(), overlays_.end(),
                     [](const PlatformOverlay* o) { return o->isActive(); });
}

void OverlayStack::update(float dt) {
  // A copy: an overlay's update may add or remove overlays.
  for (PlatformOverlay* o : std::vector<PlatformOverlay*>(overlays_))
    if (o->isActive()) o->update(dt);
}

void OverlayStack::draw(Renderer& renderer, Size designSize) const {
  // This walks the live list, not a copy as update does, so an overlay must not add or remove
  // overlays from its draw.
  for (PlatformOverlay* o : overlays_)
    if (o->isActive()) o->draw(renderer, designSize);
}

bool OverlayStack::takesKey(KeyCode key, bool pressed) const {
  // With A below B, B is asked first, and A hears of the key only if B is idle or returns false.
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
    if ((*it)->isActive() && (*it)->handleKey(key, pressed)) return true;
  return false;
}

bool OverlayStack::takesTouch(TouchPhase phase, Vec2 world) const {
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it)
    if ((*it)->isActive() && (*it)->handleTouch(phase, world)) return true;
  return false;
}

}  // namespace engine
