#include "progress_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

// Clockwise angle from straight up, in [0, 2 pi).
float clockwiseFromUp(Vec2 d) {
  const float a = std::atan2(d.x, d.y);
  return a < 0.0f ? a + kTurn : a;
}

// Where the ray from `m` at clockwise angle `angle` from up leaves the unit square.
Vec2 edgeHit(Vec2 m, float angle) {
  const Vec2 d{std::sin(angle), std::cos(angle)};
  constexpr float kTiny = 1e-6f;
  float t = std::numeric_limits<float>::infinity();
  if (d.x > kTiny) t = std::min(t, (1.0f - m.x) / d.x);
  if (d.x < -kTiny) t = std::min(t, -m.x / d.x);
  if (d.y > kTiny) t = std::min(t, (1.0f - m.y) / d.y);
  if (d.y < -kTiny) t = std::min(t, -m.y / d.y);
  const Vec2 hit = m + d * t;
  return {std::clamp(hit.x, 0.0f, 1.0f), std::clamp(hit.y, 0.0f, 1.0f)};
}

std::vector<Vec2> clockwiseFan(float percentage, Vec2 m) {
  if (percentage <= 0.0f) return {};
  const float sweep = kTurn * std::min(percentage, 100.0f) / 100.0f;

  struct Corner {
    Vec2 at;
    float angle;
  };
  std::array<Corner, 4> corners{{{{1, 1}, 0}, {{1, 0}, 0}, {{0, 0}, 0}, {{0, 1}, 0}}};
  for (Corner& c : corners) c.angle = clockwiseFromUp(c.at - m);
  std::sort(corners.begin(), corners.end(),
            [](const Corner& a, const Corner& b) { return a.angle < b.angle; });

  std::vector<Vec2> fan{m, edgeHit(m, 0.0f)};
  for (const Corner& c : corners) {
    // A corner under the midpoint itself has no direction and adds nothing to the outline.
    if (c.at == m || c.angle <= 0.0f) continue;
    if (c.angle < sweep) fan.push_back(c.at);
  }
  fan.push_back(sweep >= kTurn ? fan[1] : edgeHit(m, sweep));
  return fan;
}

}  // namespace

std::vector<Vec2> radialFan(float percentage, Vec2 midpoint, bool reverse) {
  if (!reverse) return clockwiseFan(percentage, midpoint);
  // A mirror image left to right turns a clockwise sweep into a counter-clockwise one.
  std::vector<Vec2> fan = clockwiseFan(percentage, {1.0f - midpoint.x, midpoint.y});
  for (Vec2& p : fan) p.x = 1.0f - p.x;
  return fan;
}

Rect barRect(float percentage, Vec2 midpoint, Vec2 changeRate) {
  const float shown = std::clamp(percentage, 0.0f, 100.0f) / 100.0f;
  const auto span = [shown](float mid, float rate, float& low, float& high) {
    const float fraction = (1.0f - rate) + rate * shown;
    low = mid * (1.0f - fraction);
    high = mid + fraction * (1.0f - mid);
  };
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  span(midpoint.x, changeRate.x, x0, x1);
  span(midpoint.y, changeRate.y, y0, y1);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
