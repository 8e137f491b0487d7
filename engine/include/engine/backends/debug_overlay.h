#pragma once
// The developer's frame-time overlay, drawn over the game's frame while the director's statistics
// display is on. (Outlines of physics bodies come from the director itself while its world debug
// drawing is on.)

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/renderer.h"

namespace engine::sdl {

/// A renderer in front of another one that adds the overlay before each frame is finished.
class DebugOverlay final : public Renderer {
 public:
  /// Draws through `target`, which must outlive the overlay. The statistics text uses the
  /// TrueType `font` when it can be opened, else only a frame-time bar is shown.
  DebugOverlay(Renderer& target, const std::filesystem::path& font);
  ~DebugOverlay() override;
  DebugOverlay(const DebugOverlay&) = delete;
  DebugOverlay& operator=(const DebugOverlay&) = delete;

  void beginFrame(Size designSize) override;
  void drawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                     BlendMode blend = BlendMode::kAlpha) override;
  void drawLines(std::span<const Vec2> pointPairs, Color4B color) override;
  /// Clips are the target's: a clipping node (a scroll view) clips in a window as it does
  /// offscreen.
  void pushClip(const Rect& worldRect) override;
  void popClip() override;
  /// Saves the target's last frame (overlay included).
  bool saveFrame(const std::filesystem::path& pngFile) override;
  /// Adds the overlay when statistics are on, then finishes the frame on the target.
  void endFrame() override;

  /// The wall time the last game frame took to update and draw, in seconds.
  void noteFrameWork(double seconds);
  /// The statistics line as last shown, e.g. "60 fps  2.4 ms" (empty before the first).
  const std::string& statsText() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
