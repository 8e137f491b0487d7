#pragma once
// The hint overlay every play area lays over itself: a pointing hand that shows a first-time
// player where to slide (plus the rings, arrow and bursts of the other hints). It watches
// touches but never takes one from the play area beneath it.

#include <memory>

#include "engine/geometry.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/touch.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

class Hand_Indication : public engine::Layer {
 public:
  /// A built overlay (the play areas add it over themselves at z-order 50).
  static std::unique_ptr<Hand_Indication> create();
  /// A new scene holding one overlay.
  static std::unique_ptr<engine::Scene> createScene();

  ~Hand_Indication() override;

  /// Builds the four hint sprites, all parked, and the touch listener. Returns true.
  virtual bool init();

  /// Shows the hand at `from` after `delay` s and slides it to `to` and back, 1 s each way,
  /// `repeats` times (-1: practically for ever), then parks it. Points in window units;
  /// `scale` is multiplied by the mean layout scale; `angle` in degrees, clockwise.
  void TowWayMove(engine::Vec2 from, engine::Vec2 to, int angle, float delay, float scale,
                  int repeats);
  /// Stops the hand's hint and parks it at once.
  void HideHand();

  /// The touch handlers store the position in touchPoint; began claims without swallowing.
  virtual bool onTouchBegan(engine::Touch& touch);
  virtual void onTouchMoved(engine::Touch& touch);
  virtual void onTouchEnded(engine::Touch& touch);

  engine::Sprite* handSprite = nullptr;             ///< "Hand_Indication.png", anchor (0.3, 1.0)
  engine::Sprite* ringSprite1 = nullptr;            ///< "round_indication.png", first ring
  engine::Sprite* ringSprite2 = nullptr;            ///< "round_indication.png", second ring
  engine::Sprite* arrowSprite = nullptr;            ///< "arrow.png", anchor (0.5, 0)
  engine::Vec2 touchPoint;                          ///< last touch in the overlay's coordinates
  engine::ParticleSystem* toolParticle = nullptr;   ///< latest "Tool_Completion.plist" burst
  engine::ParticleSystem* phaseParticle = nullptr;  ///< latest "PhaseCompleteParticle.plist"

  /// Where a hint sprite waits, transparent, when it shows nothing (window points).
  static constexpr engine::Vec2 kParked{100000000.0f, 100000000.0f};
  /// The mean layout scale every hint sprite scale is multiplied by.
  static float meanScale();

 private:
  void park(engine::Sprite* sprite);
};
