/*
 * Shows part of a sprite's picture, as a radial sweep or a bar, according to a percentage. The
 * setters bring their input into the ranges that the shape functions rely on. draw() asks those
 * functions for the shown outline in unit-square coordinates and maps each point both to the world
 * and to the picture, so the picture is cut off rather than squeezed.
 */
#include "engine/progress_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/sprite.h"
#include "progress_shape.h"
#include "quad.h"

namespace engine {

namespace {

// NaN and infinities become 0; std::clamp alone would let a NaN through.
float clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

ProgressTimer::ProgressTimer() { setAnchorPoint({0.5f, 0.5f}); }

ProgressTimer::~ProgressTimer() = default;

std::unique_ptr<ProgressTimer> ProgressTimer::create(std::unique_ptr<Sprite> sprite) {
  auto timer = std::make_unique<ProgressTimer>();
  timer->sprite_ = sprite ? std::move(sprite) : std::make_unique<Sprite>();
  // draw() works with the timer's own size, not the sprite's, so it is copied here.
  timer->setContentSize(timer->sprite_->getContentSize());
  return timer;
}

void ProgressTimer::setPercentage(float percentage) {
  percentage_ = std::isfinite(percentage) ? std::clamp(percentage, 0.0f, 100.0f) : 0.0f;
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
  midpoint_ = {clamp01(midpoint.x), clamp01(midpoint.y)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
  barChangeRate_ = {clamp01(rate.x), clamp01(rate.y)};
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) {
  const Picture* picture = sprite_->getPicture().get();
  if (!picture || picture->empty() || percentage_ <= 0.0f) return;

  const Size size = getContentSize();
  const UvBox uv = UvBox::whole(sprite_->isFlippedX(), sprite_->isFlippedY());
  // The sprite's own draw() is not used, so its tint and opacity are folded in here.
  const Color4B color = tintColor(multiply(getColor(), sprite_->getColor()),
                                  opacity * static_cast<float>(sprite_->getOpacity()) / 255.0f);
  const auto vertexAt = [&](Vec2 q) {
    return Vertex{nodeToWorld.apply({q.x * size.width, q.y * size.height}), uv.at(q), color};
  };

  vertices_.clear();
  if (type_ == ProgressType::kRadial) {
    const std::vector<Vec2> fan = radialFan(percentage_, midpoint_, reverse_);
    // Each triangle shares the midpoint fan[0]: 25 % around the centre gives 4 points, hence 2
    // triangles. Testing i + 1 keeps an empty fan from wrapping around.
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
      vertices_.push_back(vertexAt(fan[0]));
      vertices_.push_back(vertexAt(fan[i]));
      vertices_.push_back(vertexAt(fan[i + 1]));
    }
  } else {
    const Rect shown = barRect(percentage_, midpoint_, barChangeRate_);
    if (shown.size.width <= 0.0f || shown.size.height <= 0.0f) return;
    for (Vec2 q : {Vec2{shown.minX(), shown.minY()}, Vec2{shown.maxX(), shown.minY()},
                   Vec2{shown.maxX(), shown.maxY()}, Vec2{shown.minX(), shown.minY()},
                   Vec2{shown.maxX(), shown.maxY()}, Vec2{shown.minX(), shown.maxY()}}) {
      vertices_.push_back(vertexAt(q));
    }
  }
  if (!vertices_.empty()) renderer.drawTriangles(picture, vertices_, BlendMode::kAlpha);
}

}  // namespace engine
