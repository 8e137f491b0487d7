#pragma once
// Plain value types of the engine: points, sizes, rectangles, colours and 2-D affine transforms.
// Units are window units (design units once the view's design resolution is set), y up.

#include <cstdint>

namespace engine {

/// A point or a vector in window units.
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float px, float py) : x(px), y(py) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const;
  float distance(Vec2 o) const { return (*this - o).length(); }
  static Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

/// A width and a height in window units.
struct Size {
  float width = 0.0f;
  float height = 0.0f;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
};

/// An axis-aligned rectangle given by its lower-left corner and its size.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
  constexpr bool operator==(const Rect&) const = default;

  float minX() const { return origin.x; }
  float maxX() const { return origin.x + size.width; }
  float minY() const { return origin.y; }
  float maxY() const { return origin.y + size.height; }
  Vec2 center() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }

  /// Edges count as inside.
  bool containsPoint(Vec2 p) const;
  /// Rectangles that only share an edge do not intersect.
  bool intersectsRect(const Rect& o) const;
  /// The smallest rectangle holding both.
  Rect unionWith(const Rect& o) const;
};

/// An opaque-by-default colour with 8-bit channels.
struct Color3B {
  std::uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3B&) const = default;
  static const Color3B WHITE;
  static const Color3B BLACK;
};

struct Color4B {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};

/// Colour with float channels 0..1 (particles interpolate in this space).
struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
};

/// 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr AffineTransform identity() { return {}; }
  static AffineTransform translation(Vec2 t);
  static AffineTransform scaling(float sx, float sy);
  /// Rotation by `degrees` clockwise (the engine's convention for node rotation).
  static AffineTransform rotationClockwise(float degrees);

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// this ∘ other: first `other`, then this.
  AffineTransform concat(const AffineTransform& other) const;
  AffineTransform inverted() const;
  /// Bounding box of the transformed rectangle.
  Rect applyToRect(const Rect& r) const;
};

}  // namespace engine
