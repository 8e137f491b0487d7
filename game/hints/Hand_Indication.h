#pragma once
// The hint overlay every play area lays over itself: a pointing hand that shows a first-time
// player where to slide (plus the rings, arrow and bursts of the other hints). It watches
// touches but never takes one from the play area beneath it.

#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/touch.h"

namespace engine {
class Label;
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
  /// Stops the hand's hint and parks it at once, with its caption.
  void HideHand();
  /// A line or two of text centred at `pos` (window units), on a plate, that goes with the
  /// hand's two-way slide: it shows after `delay` s, as the slide started with the same delay
  /// shows the hand, and is parked with the hand by HideHand or when the slide ends.
  void ShowCaption(const std::string& text, engine::Vec2 pos, float delay);

  // The other ready-made hints; no screen of ours runs them yet. Points are in window units,
  // scales are multiplied by the mean layout scale, angles are degrees clockwise, and a repeat
  // count of -1 runs practically for ever. Every hint ends with its sprite parked.

  /// After `delay` s, `repeats` times: shows the hand at `from`, slides it to `to` in `moveTime`
  /// s, fades it out in 0.5 s. Runs alongside whatever the hand is already doing.
  void OneWayMove(engine::Vec2 from, engine::Vec2 to, int angle, float delay, float moveTime,
                  float scale, int repeats);
  /// Only places the (still transparent) hand at `a`; the other arguments are not used.
  void TowMove(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, int angle, float delay, float scale,
               int repeats);
  /// Replaces the hand's hint: after `delay` s it fades in and out at `pos`, 0.5 s each way,
  /// `repeats` times.
  void Blink(engine::Vec2 pos, int angle, float delay, float scale, int repeats);

  /// After `delay` s the first ring fades in at `pos` and pulses between 1.1 and 0.9 times the
  /// mean scale, 0.4 s each way, `repeats` times.
  void Round1Indi1(engine::Vec2 pos, float delay, int repeats);
  /// Stops the first ring and parks it at once.
  void HideRound1();
  /// The same pulse on the second ring.
  void Round1Indi2(engine::Vec2 pos, float delay, int repeats);
  /// Stops the second ring and parks it at once.
  void HideRound2();

  /// Replaces the arrow's hint: after `delay` s it shows at `pos` and bounces 5 points high in
  /// place, 0.5 s a bounce, `repeats` times.
  void Arrow(engine::Vec2 pos, int angle, float delay, float scale, int repeats);
  /// Stops the arrow and parks it at once.
  void ArrowHide();

  /// Adds one more burst at `pos` that fires after `delay` s: "Tool_Completion.plist" with
  /// "tool_particle.mp3" as it fires (phase false), or "PhaseCompleteParticle.plist" with
  /// "cheer.mp3" played at once (phase true). The bursts stay children of the overlay.
  void Particle(engine::Vec2 pos, float delay, bool phase);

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
  engine::Label* captionLabel = nullptr;            ///< the hand's caption, parked when unused
  engine::Sprite* captionPlate = nullptr;           ///< "Hint_Caption.png" behind the caption

  /// Where a hint sprite waits, transparent, when it shows nothing (window points).
  static constexpr engine::Vec2 kParked{100000000.0f, 100000000.0f};
  /// The mean layout scale every hint sprite scale is multiplied by.
  static float meanScale();

 private:
  void park(engine::Node* node);
  void hideAtOnce(engine::Node* node);
  void pulseRing(engine::Sprite* ring, engine::Vec2 pos, float delay, int repeats);
  void placeHand(engine::Vec2 pos, int angle, float scale);
  static unsigned rounds(int repeats);
};
