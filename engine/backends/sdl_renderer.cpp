#include "engine/backends/sdl_renderer.h"

#include <cstdio>

#include "engine/backends/screenshot.h"
#include "sdl_renderer_impl.h"

namespace engine::sdl {

namespace {

SDL_Color toSdl(Color4B c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

SDL_BlendMode toSdl(BlendMode blend) {
  // Pictures hold straight alpha, which is exactly what SDL's blend and add modes expect.
  return blend == BlendMode::kAdditive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Sweeps for idle textures this often rather than every frame.
constexpr std::uint64_t kSweepEveryFrames = 60;

}  // namespace

SDL_Texture* SdlRenderer::Impl::textureFor(const Picture& picture) {
  auto found = textures.find(picture.id);
  if (found != textures.end()) {
    found->second.lastUsedFrame = frame;
    return found->second.texture;
  }
  SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           picture.width, picture.height);
  if (texture == nullptr) {
    std::fprintf(stderr, "quillmoor: cannot make a %dx%d texture for '%s': %s\n", picture.width,
                 picture.height, picture.name.c_str(), SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  textures.emplace(picture.id, CachedTexture{texture, frame});
  ++uploads;
  return texture;
}

void SdlRenderer::Impl::releaseIdleTextures() {
  for (auto it = textures.begin(); it != textures.end();) {
    if (frame - it->second.lastUsedFrame > idleFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = textures.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::Impl::releaseAllTextures() {
  for (auto& [id, cached] : textures) SDL_DestroyTexture(cached.texture);
  textures.clear();
}

Picture readRendererPixels(SDL_Renderer* renderer) {
  Picture out;
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return out;
  out.width = w;
  out.height = h;
  out.id = Picture::nextId();
  out.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  SDL_RenderFlush(renderer);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) !=
      0) {
    std::fprintf(stderr, "quillmoor: cannot read the frame back: %s\n", SDL_GetError());
    out.rgba.assign(out.rgba.size(), 0);
  }
  return out;
}

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlRenderer::~SdlRenderer() { impl_->releaseAllTextures(); }

void SdlRenderer::beginFrame(Size designSize) {
  Impl& s = *impl_;
  ++s.frame;
  if (s.frame % kSweepEveryFrames == 0) s.releaseIdleTextures();
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(s.sdl, &w, &h);
  // Exact fit: each axis gets its own factor, so the design area covers the output entirely.
  const float designW = designSize.width > 0 ? designSize.width : static_cast<float>(w);
  const float designH = designSize.height > 0 ? designSize.height : static_cast<float>(h);
  s.pixelsPerUnitX = static_cast<float>(w) / designW;
  s.pixelsPerUnitY = static_cast<float>(h) / designH;
  s.designHeight = designH;
  SDL_SetRenderDrawBlendMode(s.sdl, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(s.sdl, 0, 0, 0, 255);
  SDL_RenderClear(s.sdl);
}

void SdlRenderer::drawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                                BlendMode blend) {
  Impl& s = *impl_;
  const std::size_t count = vertices.size() - vertices.size() % 3;
  if (count == 0) return;
  SDL_Texture* texture = nullptr;
  if (picture != nullptr) {
    // A picture that failed to load draws nothing rather than a white box.
    if (picture->empty() || picture->rgba.size() < static_cast<std::size_t>(picture->width) *
                                                       static_cast<std::size_t>(picture->height) *
                                                       4) {
      return;
    }
    texture = s.textureFor(*picture);
    if (texture == nullptr) return;
    SDL_SetTextureBlendMode(texture, toSdl(blend));
  } else {
    SDL_SetRenderDrawBlendMode(s.sdl, toSdl(blend));
  }
  s.scratch.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Vertex& v = vertices[i];
    // World y grows upwards from the bottom edge; pixel rows grow downwards from the top.
    s.scratch[i].position = SDL_FPoint{v.position.x * s.pixelsPerUnitX,
                                       (s.designHeight - v.position.y) * s.pixelsPerUnitY};
    s.scratch[i].color = toSdl(v.color);
    s.scratch[i].tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
  }
  SDL_RenderGeometry(s.sdl, texture, s.scratch.data(), static_cast<int>(count), nullptr, 0);
}

void SdlRenderer::drawLines(std::span<const Vec2> pointPairs, Color4B color) {
  Impl& s = *impl_;
  SDL_SetRenderDrawBlendMode(s.sdl, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(s.sdl, color.r, color.g, color.b, color.a);
  for (std::size_t i = 0; i + 1 < pointPairs.size(); i += 2) {
    const Vec2 a = pointPairs[i];
    const Vec2 b = pointPairs[i + 1];
    SDL_RenderDrawLineF(s.sdl, a.x * s.pixelsPerUnitX, (s.designHeight - a.y) * s.pixelsPerUnitY,
                        b.x * s.pixelsPerUnitX, (s.designHeight - b.y) * s.pixelsPerUnitY);
  }
}

void SdlRenderer::endFrame() {
  Impl& s = *impl_;
  if (s.captureSink) {
    auto sink = std::move(s.captureSink);
    s.captureSink = nullptr;
    sink(readRendererPixels(s.sdl));
  }
  if (s.presentsFrames) {
    SDL_RenderPresent(s.sdl);
  } else {
    SDL_RenderFlush(s.sdl);
  }
}

bool SdlRenderer::saveFrame(const std::filesystem::path& pngFile) {
  if (impl_->presentsFrames) return false;
  return savePng(readRendererPixels(impl_->sdl), pngFile);
}

void SdlRenderer::captureNextFrame(std::function<void(const Picture&)> sink) {
  impl_->captureSink = std::move(sink);
}

Picture SdlRenderer::readPixels() const { return readRendererPixels(impl_->sdl); }

Size SdlRenderer::outputSize() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

std::size_t SdlRenderer::cachedTextureCount() const { return impl_->textures.size(); }

std::uint64_t SdlRenderer::textureUploadCount() const { return impl_->uploads; }

void SdlRenderer::setTextureIdleFrames(std::uint64_t frames) { impl_->idleFrames = frames; }

}  // namespace engine::sdl
