/*
 * Passes every drawing call through to another renderer and, when the director's stats flag is on,
 * adds a small panel with frame rate and work time before the frame is closed. beginFrame keeps
 * the design size, which drawStats later uses to place the panel. noteFrameWork feeds the work
 * average from outside, while drawStats measures the time between its own calls. Both averages
 * live in Impl with the last text and its rendered picture, so the label is rasterised only when
 * the text changes.
 */
#include "engine/backends/debug_overlay.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/director.h"

namespace engine::sdl {

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kPanelWidth = 250.0f;
constexpr float kPanelHeight = 44.0f;
constexpr int kFontPoints = 20;
constexpr double kBudgetSeconds = 1.0 / 60.0;
constexpr double kSmoothing = 0.1;
// The text changes four times a second: readable, and a label re-render is cheap at that rate.
constexpr auto kTextRefresh = std::chrono::milliseconds(250);

// World y runs up but texture v runs down, so v = 0 goes with maxY and a picture's first row lands
// at the top. The two triangles share the diagonal from bl to tr.
std::array<Vertex, 6> quad(Rect r, Color4B colour) {
  const Vertex bl{{r.minX(), r.minY()}, {0, 1}, colour};
  const Vertex br{{r.maxX(), r.minY()}, {1, 1}, colour};
  const Vertex tl{{r.minX(), r.maxY()}, {0, 0}, colour};
  const Vertex tr{{r.maxX(), r.maxY()}, {1, 0}, colour};
  return {bl, br, tr, bl, tr, tl};
}

// Gives back a default Picture when there is no font, no text, or a failed SDL call, so a missing
// font costs the label but not the panel.
Picture textPicture(TTF_Font* font, const std::string& text) {
  Picture out;
  if (font == nullptr || text.empty()) return out;
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (drawn == nullptr) return out;
  // RGBA32 means the bytes lie in R, G, B, A order on any machine, which is how Picture stores
  // them.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (rgba == nullptr) return out;
  out.width = rgba->w;
  out.height = rgba->h;
  // New pixels get a new id, so the label is not mistaken for the one rendered before it.
  out.id = Picture::nextId();
  out.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
  // Rows are copied one at a time because a surface's pitch may exceed width * 4, while Picture
  // rows are packed without padding.
  for (int y = 0; y < rgba->h; ++y) {
    SDL_memcpy(
        out.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4,
        static_cast<const std::uint8_t*>(rgba->pixels) +
            static_cast<std::ptrdiff_t>(y) * rgba->pitch,
        static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace

struct DebugOverlay::Impl {
  explicit Impl(Renderer& r) : target(r) {}

  void drawStats();

  Renderer& target;
  bool ttfStarted = false;
  TTF_Font* font = nullptr;
  Size design;
  Clock::time_point lastEnd;
  // Without this flag the first interval would be measured from the clock's epoch and swamp the
  // average.
  bool seenFrame = false;
  double frameSeconds = kBudgetSeconds;  // smoothed wall time between shown frames
  double workSeconds = 0.0;              // smoothed update + draw time
  std::string text;
  Picture textPicture;
  Clock::time_point textTime;
};

void DebugOverlay::Impl::drawStats() {
  const auto now = Clock::now();
  if (seenFrame) {
    const double dt = std::chrono::duration<double>(now - lastEnd).count();
    frameSeconds += (dt - frameSeconds) * kSmoothing;
  }
  lastEnd = now;
  seenFrame = true;

  // Empty text forces a label on the first call instead of waiting for the refresh time. A
  // frameSeconds of 1/60 and a workSeconds of 0.004 give "60 fps  4.0 ms".
  if (text.empty() || now - textTime >= kTextRefresh) {
    char line[64];
    std::snprintf(line, sizeof line, "%.0f fps  %.1f ms",
                  frameSeconds > 0 ? 1.0 / frameSeconds : 0.0, workSeconds * 1000.0);
    if (text != line) {
      text = line;
      textPicture = engine::sdl::textPicture(font, text);
    }
    textTime = now;
  }

  // The panel hangs from the top edge: a design height of 720 puts it between y = 676 and y = 720.
  // Panel, bar and label are drawn in that order, so each lies over the panel.
  const float top = design.height;
  const auto panel = quad(Rect(0, top - kPanelHeight, kPanelWidth, kPanelHeight), {0, 0, 0, 160});
  target.drawTriangles(nullptr, panel);
  // The bar is the frame's work against the 1/60 s budget: past the budget it turns red.
  const double share = workSeconds / kBudgetSeconds;
  // The share is capped at 1, so the bar never outgrows the panel's 4-unit margins. Work of 8.33
  // ms is half the budget and gives 121 of the 242 units.
  const float barWidth = static_cast<float>(std::min(1.0, share)) * (kPanelWidth - 8);
  const Color4B barColour = share <= 1.0 ? Color4B{60, 220, 90, 220} : Color4B{235, 60, 50, 220};
  target.drawTriangles(nullptr, quad(Rect(4, top - kPanelHeight + 3, barWidth, 5), barColour));
  if (!textPicture.empty()) {
    const Rect where(6, top - 6 - static_cast<float>(textPicture.height),
                     static_cast<float>(textPicture.width), static_cast<float>(textPicture.height));
    target.drawTriangles(&textPicture, quad(where, {255, 255, 255, 255}));
  }
}

DebugOverlay::DebugOverlay(Renderer& target, const std::filesystem::path& font)
    : impl_(std::make_unique<Impl>(target)) {
  if (TTF_Init() == 0) {
    impl_->ttfStarted = true;
    impl_->font = TTF_OpenFont(font.c_str(), kFontPoints);
  }
}

// The font must be closed while SDL_ttf is still running, and TTF_Quit is called only to balance a
// TTF_Init that succeeded.
DebugOverlay::~DebugOverlay() {
  if (impl_->font != nullptr) TTF_CloseFont(impl_->font);
  if (impl_->ttfStarted) TTF_Quit();
}

void DebugOverlay::beginFrame(Size designSize) {
  impl_->design = designSize;
  impl_->target.beginFrame(designSize);
}

void DebugOverlay::drawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                                 BlendMode blend) {
  impl_->target.drawTriangles(picture, vertices, blend);
}

void DebugOverlay::drawLines(std::span<const Vec2> pointPairs, Color4B color) {
  impl_->target.drawLines(pointPairs, color);
}

void DebugOverlay::pushClip(const Rect& worldRect) { impl_->target.pushClip(worldRect); }

void DebugOverlay::popClip() { impl_->target.popClip(); }

// The stats have to go in before the target's endFrame to belong to this frame, and after the
// scene's own draws to lie on top of them.
void DebugOverlay::endFrame() {
  if (Director::instance().isDisplayStats()) impl_->drawStats();
  impl_->target.endFrame();
}

bool DebugOverlay::saveFrame(const std::filesystem::path& pngFile) {
  return impl_->target.saveFrame(pngFile);
}

// Averages even while the stats are hidden. It starts from zero, so steady 10 ms frames read 1.0,
// 1.9, then 2.71 ms on the way up.
void DebugOverlay::noteFrameWork(double seconds) {
  impl_->workSeconds += (seconds - impl_->workSeconds) * kSmoothing;
}

// Empty until the stats are first drawn. The reference is to the live string, which a later
// refresh overwrites.
const std::string& DebugOverlay::statsText() const { return impl_->text; }

}  // namespace engine::sdl
