/*
 * Records a frame as commands over shared vertex and point arrays and draws nothing until
 * endFrame(). beginFrame() fixes the scale from design units to output pixels, and the drawing and
 * clip calls after it convert with that scale, so it has to come first. endFrame() then replays
 * the commands in order, on a window's SDL renderer or by painting bands of rows into an offscreen
 * buffer. Pictures are prepared once per id while recording and dropped after lying idle for long
 * enough.
 */
#include "engine/backends/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>

#include "band_painter.h"
#include "engine/backends/screenshot.h"
#include "engine/debug_log.h"
#include "engine/window_shape.h"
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

// Pixels of blending (a few tenths of a millisecond) worth waking one more painter for.
constexpr double kPaintWorkPerHelper = 100000;

// Looks at the fourth byte of each texel, its alpha; one value below 255 is enough to need
// blending.
bool isOpaque(const Picture& p) {
  for (std::size_t i = 3; i < p.rgba.size(); i += 4) {
    if (p.rgba[i] != 255) return false;
  }
  return true;
}

// Converts through a temporary buffer as large as the picture's bytes, with rows of width * 4 and
// no padding. It reads width * height * 4 bytes, which drawTriangles() has checked are there. The
// caller owns the texture.
SDL_Texture* upload(SDL_Renderer* renderer, const Picture& picture, bool smooth) {
  // ARGB is what both SDL's software blitters and the GPU back ends take without converting.
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
  if (texture == nullptr) {
    errorLog("renderer", "cannot make a " + std::to_string(picture.width) + "x" +
                             std::to_string(picture.height) + " texture for '" + picture.name +
                             "': " + SDL_GetError());
    return nullptr;
  }
  std::vector<std::uint8_t> argb(picture.rgba.size());
  SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                    picture.width * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), picture.width * 4);
  SDL_UpdateTexture(texture, nullptr, argb.data(), picture.width * 4);
  SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return texture;
}

}  // namespace

// Without a band, or when SDL cannot describe the renderer, smoothTextures stays false and
// textures are sampled nearest.
SdlRenderer::Impl::Impl(std::vector<Band> b, bool presents, std::function<Picture()> read)
    : bands(std::move(b)), presentsFrames(presents), readBack(std::move(read)) {
  SDL_RendererInfo info{};
  // Filtering costs the software blitters dearly and a GPU nothing.
  if (!bands.empty() && SDL_GetRendererInfo(bands.front().sdl, &info) == 0) {
    smoothTextures = (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  }
}

SdlRenderer::Impl::Impl(const Canvas& c, std::function<Picture()> read)
    : canvas(c), presentsFrames(false), readBack(std::move(read)) {
  // The caller paints too; more helpers than processors would only wait for each other.
  const int processors = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  // One less because the calling thread is a painter itself: 8 bands on 4 processors make 3
  // helpers, and a single band makes none. The std::max above covers hardware_concurrency()
  // returning 0 when it does not know.
  painters = std::make_unique<WorkerPool>(std::min(c.bands, processors) - 1);
}

// Keyed by the picture's id alone: a second call with a known id only marks it as used, so changed
// pixels need a new id to be seen. The returned pointer leads into the map and holds until that
// entry is erased.
const SdlRenderer::Impl::PictureInfo* SdlRenderer::Impl::prepareTexture(const Picture& picture) {
  auto [info, isNew] = pictures.try_emplace(picture.id);
  PictureInfo& p = info->second;
  p.lastUsedFrame = frame;
  if (!isNew) return &p;
  p.opaque = isOpaque(picture);
  ++uploads;
  if (canvas) {
    p.width = picture.width;
    p.height = picture.height;
    // Null when no shared_ptr owns the picture; its bytes are then copied, since they may be gone
    // before the frame is painted.
    p.shared = picture.weak_from_this().lock();
    if (!p.shared) p.copy = picture.rgba;
    p.texels = p.shared ? p.shared->rgba.data() : p.copy.data();
    return &p;
  }
  Band& window = bands.front();
  SDL_Texture* texture = upload(window.sdl, picture, smoothTextures);
  if (texture == nullptr) {
    // Dropping the entry makes the next draw of this picture try again instead of finding an entry
    // without a texture.
    pictures.erase(info);
    return nullptr;
  }
  window.textures.emplace(picture.id, texture);
  return &p;
}

// Runs from beginFrame() before anything is recorded, so no waiting command loses its picture.
// With 600 idle frames and a sweep every 60, a picture last used in frame 5 survives the sweep at
// 600 (595) and goes at 660 (655).
void SdlRenderer::Impl::releaseIdleTextures() {
  for (auto it = pictures.begin(); it != pictures.end();) {
    if (frame - it->second.lastUsedFrame <= idleFrames) {
      ++it;
      continue;
    }
    for (Band& band : bands) {
      if (auto t = band.textures.find(it->first); t != band.textures.end()) {
        SDL_DestroyTexture(t->second);
        band.textures.erase(t);
      }
    }
    it = pictures.erase(it);
  }
}

void SdlRenderer::Impl::releaseAllTextures() {
  for (Band& band : bands) {
    for (auto& [id, texture] : band.textures) SDL_DestroyTexture(texture);
    band.textures.clear();
  }
  pictures.clear();
}

// Replays the commands in the order they were recorded, since later ones lie on top. Coordinates
// count from the design area's corner, because clearLetterboxed() leaves the viewport set to it.
void SdlRenderer::Impl::drawOnWindow(Band& band) const {
  SDL_SetRenderDrawBlendMode(band.sdl, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(band.sdl, 0, 0, 0, 255);
  clearLetterboxed(band.sdl);
  bool clippedAway = false;  // the current clip leaves nothing to draw on
  for (const Command& c : commands) {
    if (c.setsClip) {
      // An empty clip is not handed to SDL; drawing commands are skipped until the next clip
      // change instead.
      clippedAway = c.clip && (c.clip->w <= 0 || c.clip->h <= 0);
      if (!clippedAway) SDL_RenderSetClipRect(band.sdl, c.clip ? &*c.clip : nullptr);
      continue;
    }
    // Skips what lies wholly above or below the design area, whose top row is 0 here.
    if (clippedAway || c.bottom < 0 || c.top > static_cast<float>(designArea.h)) continue;
    if (c.lines) {
      SDL_SetRenderDrawBlendMode(band.sdl, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(band.sdl, c.lineColour.r, c.lineColour.g, c.lineColour.b,
                             c.lineColour.a);
      for (std::size_t i = c.first; i + 1 < c.first + c.count; i += 2) {
        const SDL_FPoint a = points[i];
        const SDL_FPoint b = points[i + 1];
        SDL_RenderDrawLineF(band.sdl, a.x, a.y, b.x, b.y);
      }
      continue;
    }
    SDL_Texture* texture = nullptr;
    if (c.picture != 0) {
      auto found = band.textures.find(c.picture);
      if (found == band.textures.end()) continue;
      texture = found->second;
      // Set for each command, because several commands can share one texture and differ in
      // blending.
      SDL_SetTextureBlendMode(texture, c.opaque ? SDL_BLENDMODE_NONE : toSdl(c.blend));
    } else {
      SDL_SetRenderDrawBlendMode(band.sdl, toSdl(c.blend));
    }
    if (c.rectangle) {
      const RectangleMatch& r = *c.rectangle;
      const SDL_FRect where = r.destination;
      if (texture == nullptr) {
        SDL_SetRenderDrawColor(band.sdl, r.colour.r, r.colour.g, r.colour.b, r.colour.a);
        SDL_RenderFillRectF(band.sdl, &where);
      } else {
        // The rectangle's colour goes into the texture's modulation, which stays on the texture
        // until it is set again.
        SDL_SetTextureColorMod(texture, r.colour.r, r.colour.g, r.colour.b);
        SDL_SetTextureAlphaMod(texture, r.colour.a);
        SDL_RenderCopyExF(band.sdl, texture, &r.source, &where, 0.0, nullptr, r.flip);
      }
      continue;
    }
    if (texture != nullptr) {
      // Triangles carry their colour in the vertices; a copy's modulation must not linger.
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
    }
    // No index list: every three vertices in a row make a triangle, starting at this command's own
    // part of the shared array.
    SDL_RenderGeometry(band.sdl, texture, vertices.data() + c.first, static_cast<int>(c.count),
                       nullptr, 0);
  }
  // SDL batches drawing calls; this hands them over before the frame is read back or presented.
  SDL_RenderFlush(band.sdl);
}

// Without bars the clear uses the draw colour the caller has set, so drawOnWindow() sets black
// first.
void SdlRenderer::Impl::clearLetterboxed(SDL_Renderer* sdl) const {
  // SDL_RenderClear ignores the viewport, so the bars are the clear and the area is filled.
  SDL_RenderSetViewport(sdl, nullptr);
  // An area of 900x600 in an output of 1000x600 leaves 100 columns for the bars.
  const bool bars = designArea.w < outputWidth || designArea.h < outputHeight;
  if (bars) {
    SDL_SetRenderDrawColor(sdl, kLetterboxColor.r, kLetterboxColor.g, kLetterboxColor.b, 255);
  }
  SDL_RenderClear(sdl);
  // The viewport also keeps drawing that leaves the design area off the bars.
  SDL_RenderSetViewport(sdl, &designArea);
  if (bars) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    // A null rectangle fills the current viewport, here the design area, and so leaves the bars
    // alone.
    SDL_RenderFillRect(sdl, nullptr);
  }
}

void SdlRenderer::Impl::drawRecordedFrame() {
  if (canvas) {
    const Canvas& c = *canvas;
    // Work of 250000 pixels gives 1 + 2 = 3; anything below 100000 gives 1.
    const int helping = 1 + static_cast<int>(paintWork / kPaintWorkPerHelper);
    painters->run(
        c.bands,
        [this, &c](int i) {
          // Each band starts where the one before it ends, so no row is missed or painted twice:
          // 100 rows in 3 bands split at 0, 33, 66 and 100.
          paintRows(*this, c.height * i / c.bands, c.height * (i + 1) / c.bands);
        },
        helping);
  } else {
    drawOnWindow(bands.front());
  }
  // Commands point into the other two arrays by index, so all three are emptied together, and only
  // after drawing.
  commands.clear();
  vertices.clear();
  points.clear();
}

// Returns an empty picture when the output has no size. SDL reads only the current viewport, so
// endFrame() resets that first.
Picture readRendererPixels(SDL_Renderer* renderer) {
  Picture out;
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return out;
  out.width = w;
  out.height = h;
  out.id = Picture::nextId();
  out.rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) !=
      0) {
    errorLog("renderer", std::string("cannot read the frame back: ") + SDL_GetError());
    // Wipes whatever a failed read left behind; the picture keeps the frame's size and is fully
    // transparent.
    out.rgba.assign(out.rgba.size(), 0);
  }
  return out;
}

Picture surfacePixels(SDL_Surface* surface) {
  Picture out;
  out.width = surface->w;
  out.height = surface->h;
  out.id = Picture::nextId();
  out.rgba.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4);
  // The surface's rows may be padded, hence its own pitch for reading; the result's rows are
  // packed.
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                    surface->pitch, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), surface->w * 4);
  return out;
}

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// The window's SDL renderer must still exist here, because its textures are destroyed through it.
SdlRenderer::~SdlRenderer() { impl_->releaseAllTextures(); }

// Call before any drawing or clip call of the frame: those convert with the scale and height set
// here.
void SdlRenderer::beginFrame(Size designSize) {
  Impl& s = *impl_;
  ++s.frame;
  if (s.frame % kSweepEveryFrames == 0) s.releaseIdleTextures();
  s.commands.clear();
  s.vertices.clear();
  s.points.clear();
  // A clip pushed but not popped in the last frame does not carry over into this one.
  s.clipStack.clear();
  s.paintWork = 0;
  if (s.canvas) {
    s.outputWidth = s.canvas->width;
    s.outputHeight = s.canvas->height;
  } else {
    // A window's size changes under it.
    SDL_GetRendererOutputSize(s.bands.front().sdl, &s.outputWidth, &s.outputHeight);
  }
  s.designArea = SDL_Rect{0, 0, s.outputWidth, s.outputHeight};
  if (s.keptAspect > 0) {
    const Rect area = letterbox(
        {static_cast<float>(s.outputWidth), static_cast<float>(s.outputHeight)}, s.keptAspect);
    s.designArea = SDL_Rect{static_cast<int>(area.origin.x), static_cast<int>(area.origin.y),
                            static_cast<int>(area.size.width), static_cast<int>(area.size.height)};
  }
  // Exact fit within the area: each axis gets its own factor.
  const auto w = static_cast<float>(s.designArea.w);
  const auto h = static_cast<float>(s.designArea.h);
  // A design size of zero or less falls back to the area's own, which makes the scale 1 on that
  // axis.
  const float designW = designSize.width > 0 ? designSize.width : w;
  const float designH = designSize.height > 0 ? designSize.height : h;
  // A design of 800x600 in an area of 1600x900 gives 2 across and 1.5 down.
  s.pixelsPerUnitX = w / designW;
  s.pixelsPerUnitY = h / designH;
  s.designHeight = designH;
}

// Converts the vertices to output pixels, prepares the picture, then looks for a plain rectangle
// that can be drawn faster. Only a call that gets through all of this leaves a command.
void SdlRenderer::drawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                                BlendMode blend) {
  Impl& s = *impl_;
  // Vertices beyond the last whole triangle are ignored: 8 become 6.
  const std::size_t count = vertices.size() - vertices.size() % 3;
  if (count == 0) return;
  Impl::Command c;
  c.blend = blend;
  c.first = s.vertices.size();
  c.count = count;
  // The bounds start inside out, so the first vertex sets both.
  c.top = 1e30f;
  c.bottom = -1e30f;
  float left = 1e30f;
  float right = -1e30f;
  bool fullAlpha = true;
  for (std::size_t i = 0; i < count; ++i) {
    const Vertex& v = vertices[i];
    // World y grows upwards from the bottom edge; pixel rows grow downwards from the top.
    const SDL_FPoint p{v.position.x * s.pixelsPerUnitX,
                       (s.designHeight - v.position.y) * s.pixelsPerUnitY};
    // With a design height of 600 and 1.5 pixels per unit, y = 500 lands on row (600 - 500) * 1.5
    // = 150.
    s.vertices.push_back(SDL_Vertex{p, toSdl(v.color), SDL_FPoint{v.uv.x, v.uv.y}});
    c.top = std::min(c.top, p.y);
    c.bottom = std::max(c.bottom, p.y);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    fullAlpha = fullAlpha && v.color.a == 255;
  }
  if (picture != nullptr) {
    // A picture that failed to load draws nothing rather than a white box.
    const auto needed =
        static_cast<std::size_t>(picture->width) * static_cast<std::size_t>(picture->height) * 4;
    // Pictures with fewer bytes than their size calls for are turned down too, since preparing
    // them reads every texel.
    const Impl::PictureInfo* info =
        picture->empty() || picture->rgba.size() < needed ? nullptr : s.prepareTexture(*picture);
    if (info == nullptr) {
      // Takes back the vertices just added, as no command will refer to them.
      s.vertices.resize(c.first);
      return;
    }
    c.picture = picture->id;
    // Blending can be skipped only if nothing beneath shows through: opaque texels, every vertex
    // at alpha 255, and not additive, which always depends on what is below.
    c.opaque = blend == BlendMode::kAlpha && fullAlpha && info->opaque;
  }
  c.rectangle = matchRectangle(std::span(s.vertices).subspan(c.first, c.count),
                               picture != nullptr ? picture->width : 0,
                               picture != nullptr ? picture->height : 0);
  // Only the part of the bounding box on the output counts: top -50 and bottom 100 give 100 rows.
  const auto rows = std::clamp(c.bottom, 0.0f, static_cast<float>(s.outputHeight)) -
                    std::clamp(c.top, 0.0f, static_cast<float>(s.outputHeight));
  const auto columns = std::clamp(right, 0.0f, static_cast<float>(s.outputWidth)) -
                       std::clamp(left, 0.0f, static_cast<float>(s.outputWidth));
  // 100 rows by 200 columns add 20000, or 5000 for an opaque rectangle. This is an estimate that
  // only decides how many painters help, so clips are not taken into account.
  s.paintWork += static_cast<double>(rows * columns) * (c.opaque && c.rectangle ? 0.25 : 1.0);
  s.commands.push_back(c);
}

void SdlRenderer::drawLines(std::span<const Vec2> pointPairs, Color4B color) {
  Impl& s = *impl_;
  Impl::Command c;
  c.lines = true;
  c.first = s.points.size();
  // A last point without a partner is dropped: 5 points make 2 lines. With no pair left, no
  // command is recorded.
  c.count = pointPairs.size() - pointPairs.size() % 2;
  c.lineColour = toSdl(color);
  c.top = 1e30f;
  c.bottom = -1e30f;
  for (std::size_t i = 0; i < c.count; ++i) {
    const SDL_FPoint p{pointPairs[i].x * s.pixelsPerUnitX,
                       (s.designHeight - pointPairs[i].y) * s.pixelsPerUnitY};
    s.points.push_back(p);
    c.top = std::min(c.top, p.y);
    c.bottom = std::max(c.bottom, p.y);
  }
  if (c.count > 0) s.commands.push_back(c);
}

// Stores the clip now in force, already cut by its parents, so replaying needs no stack.
void SdlRenderer::Impl::recordClip() {
  Command c;
  c.setsClip = true;
  if (!clipStack.empty()) c.clip = clipStack.back();
  commands.push_back(c);
}

// Rounds outwards: at 2 pixels per unit, x from 10.2 to 30.1 covers pixels 20 up to 61, a width of
// 41. The larger world y gives the upper row.
void SdlRenderer::pushClip(const Rect& worldRect) {
  Impl& s = *impl_;
  // Whole pixels that the rectangle covers, rows counted from the top.
  const auto x0 = static_cast<int>(std::floor(worldRect.minX() * s.pixelsPerUnitX));
  const auto x1 = static_cast<int>(std::ceil(worldRect.maxX() * s.pixelsPerUnitX));
  const auto y0 =
      static_cast<int>(std::floor((s.designHeight - worldRect.maxY()) * s.pixelsPerUnitY));
  const auto y1 =
      static_cast<int>(std::ceil((s.designHeight - worldRect.minY()) * s.pixelsPerUnitY));
  SDL_Rect area{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  // A clip that misses its parent becomes empty but is still pushed, so that its popClip() removes
  // the right entry.
  if (!s.clipStack.empty() && !SDL_IntersectRect(&area, &s.clipStack.back(), &area))
    area = SDL_Rect{0, 0, 0, 0};
  s.clipStack.push_back(area);
  s.recordClip();
}

// Records the parent clip again, or none at the bottom of the stack; a pop too many does nothing.
void SdlRenderer::popClip() {
  Impl& s = *impl_;
  if (s.clipStack.empty()) return;
  s.clipStack.pop_back();
  s.recordClip();
}

// The order matters: the capture must read the finished frame before SDL_RenderPresent, after
// which the back buffer's contents are undefined.
void SdlRenderer::endFrame() {
  Impl& s = *impl_;
  s.drawRecordedFrame();
  // A capture reads the viewport only; the player's screenshot shows the bars too.
  if (!s.canvas) SDL_RenderSetViewport(s.bands.front().sdl, nullptr);
  if (s.captureSink) {
    // The slot is emptied before the call, so a sink runs once and may itself ask for the next
    // frame.
    auto sink = std::move(s.captureSink);
    s.captureSink = nullptr;
    sink(s.readBack());
  }
  if (s.presentsFrames) SDL_RenderPresent(s.bands.front().sdl);
}

// Refused for a renderer that presents, whose back buffer cannot be relied on between frames.
bool SdlRenderer::saveFrame(const std::filesystem::path& pngFile) {
  if (impl_->presentsFrames) return false;
  return savePng(impl_->readBack(), pngFile);
}

// The sink runs inside the next endFrame(); a second request before then replaces the first.
void SdlRenderer::captureNextFrame(std::function<void(const Picture&)> sink) {
  impl_->captureSink = std::move(sink);
}

Picture SdlRenderer::readPixels() const { return impl_->readBack(); }

// Asks a window for its size now, which can differ from the size beginFrame() took for the current
// frame.
Size SdlRenderer::outputSize() const {
  if (impl_->canvas) {
    return {static_cast<float>(impl_->canvas->width), static_cast<float>(impl_->canvas->height)};
  }
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(impl_->bands.front().sdl, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

std::size_t SdlRenderer::cachedTextureCount() const { return impl_->pictures.size(); }

// Counts each picture newly prepared, offscreen ones too, and again when one comes back after
// being dropped.
std::uint64_t SdlRenderer::textureUploadCount() const { return impl_->uploads; }

// Takes effect at the next sweep; 0 drops every picture then, as the frame number has already
// moved on.
void SdlRenderer::setTextureIdleFrames(std::uint64_t frames) { impl_->idleFrames = frames; }

}  // namespace engine::sdl
