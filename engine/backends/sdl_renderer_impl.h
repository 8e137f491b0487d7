#pragma once
// Inside of SdlRenderer, shared by the sources that create one (offscreen target, window).
//
// A frame is recorded first and drawn at endFrame(). A window draws it on its one SDL renderer;
// an offscreen surface is cut into bands of rows, each with its own software renderer over its
// part of the pixels, and the bands draw the same recorded frame side by side on their own
// threads. SDL's software triangle filler is far too slow for full frames on one core, and the
// bands keep the drawing itself SDL's.

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/backends/sdl_renderer.h"
#include "rectangle_match.h"

namespace engine::sdl {

struct SdlRenderer::Impl {
  /// Rows [top, top + height) of the output, drawn by `sdl` (owned by whoever made the band).
  /// A band of a surface sees the whole surface through its own SDL renderer, clipped to its
  /// rows: every band then works with the same coordinates, so edges fall on the same pixels
  /// as they would in one piece.
  struct Band {
    SDL_Renderer* sdl = nullptr;
    int top = 0;
    int height = 0;
    bool clipped = false;  // false: the band is the whole output (a window)
    std::unordered_map<std::uint64_t, SDL_Texture*> textures;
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
    bool magnified = false;                   // the copy is larger than its texels
    float top = 0;                            // the rows it touches
    float bottom = 0;
  };

  struct PictureInfo {
    bool opaque = false;
    std::uint64_t lastUsedFrame = 0;
  };

  /// `bands` cover the output from the top; `presents` is true for a window (SDL_RenderPresent),
  /// `readBack` gives the output's finished pixels.
  Impl(std::vector<Band> bands, bool presents, std::function<Picture()> readBack);

  /// Uploads `picture` to every band whose rows [top, bottom] it is drawn on; false on failure.
  bool prepareTextures(const Picture& picture, float top, float bottom);
  void releaseIdleTextures();
  void releaseAllTextures();
  void drawBand(Band& band) const;
  /// Clears a window: bars around the design area, black inside it, drawing limited to it.
  void clearLetterboxed(SDL_Renderer* sdl) const;
  void drawRecordedFrame();
  void recordClip();

  std::vector<Band> bands;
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
