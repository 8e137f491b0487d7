#pragma once
// The renderer of the desktop player and of offscreen frames: the engine's triangles drawn with
// SDL's 2-D renderer. The design area is stretched onto the whole output (exact fit); a window
// keeps it at the game's shape instead, centred between bars of kLetterboxColor.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

#include "engine/geometry.h"
#include "engine/picture.h"
#include "engine/renderer.h"

namespace engine::sdl {

/// Draws engine triangles on an SDL renderer; made by a window or an offscreen target, which
/// own the SDL renderer underneath and outlive this object.
class SdlRenderer final : public Renderer {
 public:
  /// The SDL objects behind the renderer; only the backend sources see inside.
  struct Impl;
  /// Takes over `impl`; backend sources make it (see OffscreenTarget and SdlPlatform).
  explicit SdlRenderer(std::unique_ptr<Impl> impl);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  /// Clears the output to black and maps `designSize` onto all of it (a window: onto the largest
  /// centred area of the game's shape, with bars around it).
  void beginFrame(Size designSize) override;
  /// Draws a triangle list; pictures become textures on first use and stay cached by id.
  void drawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                     BlendMode blend = BlendMode::kAlpha) override;
  /// Draws one-pixel line segments (pairs of world points), blended by the colour's alpha.
  void drawLines(std::span<const Vec2> pointPairs, Color4B color) override;
  void pushClip(const Rect& worldRect) override;
  void popClip() override;
  /// Hands a pending capture its pixels, then shows the frame (windows) or flushes (surfaces).
  void endFrame() override;
  /// Saves the finished frame as PNG. Offscreen targets keep their pixels; a window's frame is
  /// gone once shown, so there it is false (use captureNextFrame()).
  bool saveFrame(const std::filesystem::path& pngFile) override;

  /// At the next endFrame(), before the frame is shown, `sink` receives the output's pixels.
  void captureNextFrame(std::function<void(const Picture&)> sink);
  /// The output's pixels as drawn so far this frame (straight RGBA, rows from the top).
  Picture readPixels() const;
  /// Size of the output in pixels.
  Size outputSize() const;

  /// Pictures that currently have a texture.
  std::size_t cachedTextureCount() const;
  /// Pictures turned into textures since construction (one drawn in many frames counts once).
  std::uint64_t textureUploadCount() const;
  /// Textures not drawn for this many frames are released (generated label text would pile up
  /// otherwise); 600 frames (10 s) by default.
  void setTextureIdleFrames(std::uint64_t frames);

  /// The SDL side, for the backend's own sources.
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
