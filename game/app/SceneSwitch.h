#pragma once
// Every move from one screen to another. A screen or a play area names where it goes; only the
// switch builds the screen, so gameplay/ and screens/ never include each other. The switch is
// declared here, below both, and defined at the top of the game (shell/SceneSwitch.cpp, library
// quill_shell: see cmake/Game.cmake).

#include "engine/director.h"

namespace engine {
class Node;
}

namespace scenes {

/// The screens that stand alone in a scene of their own.
enum class Screen { kSplash, kMainMenu, kLevel, kTimeAttack, kGameOver, kGameOverTime, kShop };

/// `screen` as the first scene (launch).
void run(Screen screen);
/// A new `screen` in place of the running scene, at the end of this frame.
void replace(Screen screen, engine::Transition transition = engine::Transition::fade(0.5f));
/// `screen` pushed over the running scene, which stands still until `screen` pops itself.
void push(Screen screen, engine::Transition transition = engine::Transition::none());
/// The rewarded-video offer over `playArea`, at z-order 50; the play area goes on under it.
void layVideoOfferOver(engine::Node* playArea);

}  // namespace scenes
