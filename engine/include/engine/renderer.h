#pragma once
// What the scene graph draws through. Every node reduces its drawing to textured triangles in
// world space (design units, y up); a backend maps the design area onto its target.

#include <cstdint>
#include <filesystem>
#include <span>

#include "engine/geometry.h"
#include "engine/picture.h"

namespace engine {

struct Vertex {
  Vec2 position;  ///< world space
  Vec2 uv;        ///< 0..1 across the picture, v = 0 at the top row
  Color4B color;  ///< multiplied into the picture (or the flat colour when there is none)
};

enum class BlendMode { kAlpha, kAdditive };

class Renderer {
 public:
  virtual ~Renderer() = default;
  /// Starts a frame showing the `designSize` area (black background).
  virtual void beginFrame(Size designSize) = 0;
  /// Triangle list (3 vertices each). `picture` may be null: flat colour.
  virtual void drawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                             BlendMode blend = BlendMode::kAlpha) = 0;
  /// Limits drawing to `worldRect` (intersected with any clip already pushed) until popClip.
  virtual void pushClip(const Rect& /*worldRect*/) {}
  virtual void popClip() {}
  /// Line segments (pairs of points), for debug overlays.
  virtual void drawLines(std::span<const Vec2> /*pointPairs*/, Color4B /*color*/) {}
  virtual void endFrame() = 0;
  /// Saves the last finished frame as PNG; false when this renderer keeps no pixels.
  virtual bool saveFrame(const std::filesystem::path& /*pngFile*/) { return false; }
};

/// Draws nothing; counts what it was asked (tests and headless runs).
class NullRenderer : public Renderer {
 public:
  void beginFrame(Size) override { ++frames; }
  void drawTriangles(const Picture*, std::span<const Vertex> v, BlendMode) override {
    triangles += v.size() / 3;
  }
  void endFrame() override {}
  std::uint64_t frames = 0;
  std::uint64_t triangles = 0;
};

}  // namespace engine
