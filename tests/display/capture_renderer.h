#pragma once
// A renderer that keeps every triangle it is given, so that tests can check geometry and colour.

#include <vector>

#include "engine/renderer.h"

namespace display_test {

struct DrawCall {
  const engine::Picture* picture = nullptr;
  engine::BlendMode blend = engine::BlendMode::kAlpha;
  std::vector<engine::Vertex> vertices;
};

class CaptureRenderer : public engine::Renderer {
 public:
  void beginFrame(engine::Size) override {}
  void drawTriangles(const engine::Picture* picture, std::span<const engine::Vertex> vertices,
                     engine::BlendMode blend) override {
    calls.push_back({picture, blend, {vertices.begin(), vertices.end()}});
  }
  void endFrame() override {}

  std::vector<DrawCall> calls;
};

/// Draws `node` and its subtree as if its parent were the world.
inline std::vector<DrawCall> drawn(engine::Node& node) {
  CaptureRenderer renderer;
  node.visit(renderer, engine::AffineTransform::identity(), 1.0f);
  return renderer.calls;
}

/// Total area of a triangle list (absolute, whatever the winding).
float area(const std::vector<engine::Vertex>& triangles);

}  // namespace display_test
