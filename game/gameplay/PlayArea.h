#pragma once
// Level mode: every won jar raises the level number and brings the next jar; every fourth lost
// jar offers a rewarded video in place of the game-over screen. Every level is a fresh PlayArea
// scene. What it adds to a play area (PlayAreaBase): the level label, the pour sound, the star
// of a reached marker and the contact listener.

#include <memory>

#include "gameplay/PlayAreaBase.h"

namespace engine {
class PhysicsContact;
class Scene;
}  // namespace engine

class PlayArea : public PlayAreaBase {
 public:
  PlayArea();
  /// A scene with a physics world (gravity (0, -300)) holding a new play area.
  static std::unique_ptr<engine::Scene> createScene();

  /// One-shot, 1.0 s after the pour sound started: it may start again.
  void SoundMethod();
  /// A fish touching the jar stops turning. Accepts every contact.
  bool onContactBegin(engine::PhysicsContact& contact);

  engine::Label* levelLabel = nullptr;  ///< "Level : %d"
  bool soundLocked = false;             ///< the pour sound started less than 1 s ago

 private:
  Hand_Indication*& hintSlot() override;
  engine::PhysicsShapeCache*& shapeCacheSlot() override;
  void addStatusLabel() override;
  void addContactListener() override;
  void pourSound() override;
  void stopPourSound() override;
  void markerChime() override;
  /// The game-over screen, or the video offer over the level every fourth time.
  void routeFailure() override;
};
