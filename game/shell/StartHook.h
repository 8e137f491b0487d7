#pragma once
// Where the platform starts the game.

#include <memory>

#include "engine/application.h"

class GameApp;

/// The start hook, called once when the platform loads the game (on Android with the Java
/// side's environment pointer, which the game does not use). Writes one debug line tagged
/// "main" and makes a new GameApp, the process's one application object; a second call
/// replaces the earlier one and destroys it.
GameApp& quillmoorStartHook(void* javaEnvironment);

/// The desktop's start: the same hook, then a handle through which the platform drives the
/// process's GameApp (destroying the handle leaves the GameApp alone).
std::unique_ptr<engine::Application> startQuillmoor();
