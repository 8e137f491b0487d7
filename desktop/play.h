#pragma once
// The two ways the player runs the game: in a window, or headless into offscreen frames.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "command_line.h"
#include "engine/application.h"

namespace desktop {

/// Makes the application the player launches (the game's start hook).
using StartHook = std::function<std::unique_ptr<engine::Application>()>;

/// Runs without a display as fast as the CPU allows and saves the asked-for frames; returns the
/// exit code.
int playHeadless(const CommandLine& options, const StartHook& start);

/// Opens the window and plays until it is closed (or --seconds pass); returns the exit code
/// (1 when there is no display).
int playInWindow(const CommandLine& options, const StartHook& start);

}  // namespace desktop
