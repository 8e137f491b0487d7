#pragma once
// A stand-in application for the player until the game's own start hook is wired: a small scene
// of moving, turning and fading shapes, enough to see motion and take screenshots.

#include <memory>

#include "engine/application.h"

namespace desktop {

/// Makes the demo application (view "Quillmoor", 768 x 1024 exact fit, the demo scene).
std::unique_ptr<engine::Application> startDemo();

}  // namespace desktop
