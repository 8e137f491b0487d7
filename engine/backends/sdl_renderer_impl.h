#pragma once
// Inside of SdlRenderer, shared by the sources that create one (offscreen target, window).
//
// A frame is recorded first and drawn at endFrame(). A window draws it on its one SDL renderer.
// An offscreen target has no SDL renderer: its frame buffer is cut into bands of rows, and a
// pool of threads made with the target paints the bands side by side in software from the same
// recorded frame and the same pictures, each converted once and only read while painting.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/backends/sdl_renderer.h"
#include "rectangle_match.h"
#include "worker_pool.h"

namespace engine::sdl {

struct SdlRenderer::Impl {
  /// A window's SDL renderer (owned by the window) and its textures.
  struct Band {
    SDL_Renderer* sdl = nullptr;
    std::unordered_map<std::uint64_t, SDL_Texture*> textures;
  };

  /// An offscreen frame buffer (owned by the target): XBGR words (in memory the bytes R, G, B
  /// and one unused, the byte order of a picture), `stride` words a row, painted in `bands`
  /// bands of rows.
  struct Canvas {
    std::uint32_t* pixels = nullptr;
    int stride = 0;
    int width = 0;
    int height = 0;
    int bands = 1;
  };

  /// One recorded drawing call, in output pixels.
  struct Command {
    bool lines = false;
    bool setsClip = false;  // a clip change: `clip` holds from here on (none: unclipped)
    std::optional<SDL_Rect> clip;
    BlendMode blend = BlendMode::kAlpha;
    std::uint64_t picture = 0;  // 0: flat colour
    bool opaque = false;        // an opaque picture drawn at full alpha needs no blending
    std::size_t first = 0;      // into vertices (triangles) or points (lines)
    std::size_t count = 0;
    SDL_Color lineColour{};
    std::optional<RectangleMatch> rectangle;  // drawn as a copy or a fill instead
    float top = 0;                            // the rows it touches
    float bottom = 0;
  };

  /// About how many pixels a frame's commands blend (an opaque copy counts a quarter): a
  /// small frame is painted by fewer threads, since waking one costs more than it saves.
  double paintWork = 0;

  /// A picture drawn lately; offscreen, with its RGBA texels for the painter: the picture's
  /// own, held shared, or a copy when it is not shared.
  struct PictureInfo {
    bool opaque = false;
    std::uint64_t lastUsedFrame = 0;
    int width = 0;
    int height = 0;
    const std::uint8_t* texels = nullptr;
    std::shared_ptr<const Picture> shared;
    std::vector<std::uint8_t> copy;
  };

  /// A window: `bands` holds its one renderer; `presents` is true (SDL_RenderPresent);
  /// `readBack` gives the output's finished pixels.
  Impl(std::vector<Band> bands, bool presents, std::function<Picture()> readBack);
  /// An offscreen frame buffer painted in software.
  Impl(const Canvas& canvas, std::function<Picture()> readBack);

  /// Makes the texture of `picture` (the window's, or the texels) unless it has one; returns
  /// what is kept of the picture, or nullptr on failure.
  const PictureInfo* prepareTexture(const Picture& picture);
  void releaseIdleTextures();
  void releaseAllTextures();
  void drawOnWindow(Band& band) const;
  /// Clears a window: bars around the design area, black inside it, drawing limited to it.
  void clearLetterboxed(SDL_Renderer* sdl) const;
  void drawRecordedFrame();
  void recordClip();

  std::vector<Band> bands;
  std::optional<Canvas> canvas;
  std::unique_ptr<WorkerPool> painters;
  bool presentsFrames;
  std::function<Picture()> readBack;
  bool smoothTextures = false;

  std::vector<Command> commands;
  std::vector<SDL_Rect> clipStack;  // pushed clips, each already cut by the ones below it
  std::vector<SDL_Vertex> vertices;
  std::vector<SDL_FPoint> points;
  std::unordered_map<std::uint64_t, PictureInfo> pictures;
  std::function<void(const Picture&)> captureSink;

  int outputWidth = 0;
  int outputHeight = 0;
  /// A window keeps the design area at this width : height, centred, with bars of
  /// kLetterboxColor around it; 0: the design area fills the output (offscreen surfaces).
  float keptAspect = 0.0f;
  /// Where the design area is drawn this frame, in output pixels.
  SDL_Rect designArea{};
  float pixelsPerUnitX = 1.0f;
  float pixelsPerUnitY = 1.0f;
  float designHeight = 0.0f;
  std::uint64_t frame = 0;
  std::uint64_t uploads = 0;
  std::uint64_t idleFrames = 600;
};

/// Reads a renderer's current output into straight RGBA rows from the top.
Picture readRendererPixels(SDL_Renderer* renderer);

/// Converts a surface's pixels into straight RGBA rows from the top.
Picture surfacePixels(SDL_Surface* surface);

}  // namespace engine::sdl
