#pragma once
// Conversions between the engine's float, clockwise-degree world and Chipmunk's double,
// counter-clockwise-radian one.

#include <numbers>

#include <chipmunk/chipmunk.h>

#include "engine/geometry.h"

namespace engine {

inline cpVect toCp(Vec2 v) { return cpv(v.x, v.y); }

inline Vec2 fromCp(cpVect v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

/// Node rotation (degrees, clockwise) to a Chipmunk angle (radians, counter-clockwise).
inline cpFloat angleFromNodeRotation(float degrees) {
  return -static_cast<cpFloat>(degrees) * std::numbers::pi / 180.0;
}

inline float nodeRotationFromAngle(cpFloat radians) {
  return static_cast<float>(-radians * 180.0 / std::numbers::pi);
}

}  // namespace engine
