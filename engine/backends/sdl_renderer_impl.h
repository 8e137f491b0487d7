#pragma once
// Inside of SdlRenderer, shared by the sources that create one (offscreen target, window).

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/backends/sdl_renderer.h"

namespace engine::sdl {

struct SdlRenderer::Impl {
  /// `renderer` stays owned by the caller; `presents` is true for a window (SDL_RenderPresent),
  /// false for a surface (a flush is enough).
  Impl(SDL_Renderer* renderer, bool presents) : sdl(renderer), presentsFrames(presents) {}

  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsedFrame = 0;
  };

  SDL_Texture* textureFor(const Picture& picture);
  void releaseIdleTextures();
  void releaseAllTextures();

  SDL_Renderer* sdl;
  bool presentsFrames;
  std::unordered_map<std::uint64_t, CachedTexture> textures;
  std::vector<SDL_Vertex> scratch;
  std::vector<SDL_FPoint> linePoints;
  std::function<void(const Picture&)> captureSink;
  float pixelsPerUnitX = 1.0f;
  float pixelsPerUnitY = 1.0f;
  float designHeight = 0.0f;
  std::uint64_t frame = 0;
  std::uint64_t uploads = 0;
  std::uint64_t idleFrames = 600;
};

/// Reads the renderer's current output into straight RGBA rows from the top.
Picture readRendererPixels(SDL_Renderer* renderer);

}  // namespace engine::sdl
