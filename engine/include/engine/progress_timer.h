#pragma once
// A node that shows part of a sprite's picture as a progress display: a radial sweep (a dial) or
// a bar.

#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/renderer.h"

namespace engine {

class Sprite;

/// How a ProgressTimer cuts its picture.
enum class ProgressType {
  /// A sweep from 12 o'clock, clockwise around the midpoint. Angles are taken on the picture
  /// stretched to a square, so 25 % of a centred sweep is always the upper-right quarter.
  kRadial,
  /// A rectangle that grows from the midpoint along the axes whose change rate is not 0.
  kBar,
};

/// Shows `percentage` (0..100) of its sprite's picture. Anchor (0.5, 0.5); content size the
/// sprite's when the timer is made. The sprite is owned by the timer and drawn by it, not as a
/// child; its colour, opacity and flips apply, its position and scale do not.
class ProgressTimer : public Node {
 public:
  /// A timer over an empty sprite; create() is the usual way in.
  ProgressTimer();
  ~ProgressTimer() override;

  /// A radial timer at 0 % over `sprite` (which may be empty: then nothing is drawn).
  static std::unique_ptr<ProgressTimer> create(std::unique_ptr<Sprite> sprite);

  /// Radial by default.
  void setType(ProgressType type) { type_ = type; }
  ProgressType getType() const { return type_; }

  /// Shown share of the picture in percent, clamped to 0..100 (NaN counts as 0).
  void setPercentage(float percentage);
  float getPercentage() const { return percentage_; }

  /// Centre of the sweep, or where a bar grows from; normalised over the picture ((0, 0)
  /// lower-left, (1, 1) upper-right), clamped to 0..1. Default (0.5, 0.5).
  void setMidpoint(Vec2 midpoint);
  Vec2 getMidpoint() const { return midpoint_; }

  /// Bar only: per axis, 1 grows with the percentage and 0 always shows the full extent (values
  /// between mix the two); clamped to 0..1. Default (1, 1).
  void setBarChangeRate(Vec2 rate);
  Vec2 getBarChangeRate() const { return barChangeRate_; }

  /// Radial only: sweeps counter-clockwise instead. Off by default.
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }

  /// The sprite shown (never null).
  Sprite* getSprite() const { return sprite_.get(); }

  /// The shown part as one triangle list with the sprite's picture coordinates.
  void draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) override;

 private:
  std::unique_ptr<Sprite> sprite_;
  ProgressType type_ = ProgressType::kRadial;
  float percentage_ = 0.0f;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1.0f, 1.0f};
  bool reverse_ = false;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
