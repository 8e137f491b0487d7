#include "band_painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine::sdl {

namespace {

using Command = SdlRenderer::Impl::Command;
using Texture = SdlRenderer::Impl::PictureInfo;

// a * b / 255, rounded to nearest, for a and b in 0..255.
inline std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
  const std::uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

enum class Mode { kCopy, kBlend, kAdd };

// A picture's RGBA bytes read as one little-endian word are 0xAABBGGRR, and the frame's pixels
// are laid out the same (XBGR), so texels are copied and mixed without reordering.
static_assert(std::endian::native == std::endian::little);

// Red and blue sit 16 bits apart in a word, so one multiplication scales both.
constexpr std::uint32_t kRedBlue = 0xFF00FF;

// (x * a + y * (255 - a)) / 255 for both channels of two red-blue words, rounded.
[[gnu::always_inline]] inline std::uint32_t mixRedBlue(std::uint32_t x, std::uint32_t y,
                                                       std::uint32_t a) {
  std::uint32_t t = x * a + y * (255 - a) + 0x800080;
  return ((t + ((t >> 8) & kRedBlue)) >> 8) & kRedBlue;
}

[[gnu::always_inline]] inline std::uint32_t mix(std::uint32_t x, std::uint32_t y, std::uint32_t a) {
  const std::uint32_t t = x * a + y * (255 - a) + 128;
  return (t + (t >> 8)) >> 8;
}

// Writes colour `rgb` (an XBGR word) at straight alpha `a` onto the pixel `dst`.
template <Mode M>
[[gnu::always_inline]] inline void put(std::uint32_t& dst, std::uint32_t rgb, std::uint32_t a) {
  if constexpr (M == Mode::kCopy) {
    dst = rgb;
  } else {
    if (a == 0) return;
    if constexpr (M == Mode::kBlend) {
      if (a == 255) {
        dst = rgb;
        return;
      }
      dst = mixRedBlue(rgb & kRedBlue, dst & kRedBlue, a) |
            (mix((rgb >> 8) & 255, (dst >> 8) & 255, a) << 8);
    } else {
      // Adds colour x alpha, each channel stopping at 255.
      std::uint32_t rb = mixRedBlue(rgb & kRedBlue, 0, a) + (dst & kRedBlue);
      const std::uint32_t over = rb & 0x1000100;
      rb = (rb | (over - (over >> 8))) & kRedBlue;
      const std::uint32_t g = std::min(255u, mix((rgb >> 8) & 255, 0, a) + ((dst >> 8) & 255));
      dst = rb | (g << 8);
    }
  }
}

// What a draw multiplies its texels by: a colour and an alpha.
struct Tint {
  std::uint32_t r = 255, g = 255, b = 255, a = 255;
  explicit Tint(const SDL_Color& c) : r(c.r), g(c.g), b(c.b), a(c.a) {}
  bool colours() const { return r != 255 || g != 255 || b != 255; }
  std::uint32_t rgb() const { return (b << 16) | (g << 8) | r; }
};

// Texel `i` of RGBA bytes, as an ABGR word.
// `i` may come from 64-bit fixed-point arithmetic; it fits the address space of any build.
[[gnu::always_inline]] inline std::uint32_t texelAt(const std::uint8_t* texels, std::int64_t i) {
  std::uint32_t t;
  std::memcpy(&t, texels + static_cast<std::ptrdiff_t>(i) * 4, sizeof t);
  return t;
}

// A texel (ABGR) modulated by `t`: RGB only when TintRgb, alpha only when TintAlpha.
template <Mode M, bool TintRgb, bool TintAlpha>
[[gnu::always_inline]] inline void putTexel(std::uint32_t& dst, std::uint32_t texel,
                                            const Tint& t) {
  std::uint32_t a = texel >> 24;
  if constexpr (TintAlpha) a = mul255(a, t.a);
  if constexpr (M != Mode::kCopy) {
    if (a == 0) return;
  }
  std::uint32_t rgb = texel & 0xFFFFFF;
  if constexpr (TintRgb) {
    rgb = (mul255((texel >> 16) & 255, t.b) << 16) | (mul255((texel >> 8) & 255, t.g) << 8) |
          mul255(texel & 255, t.r);
  }
  put<M>(dst, rgb, a);
}

// Calls f.operator()<M, TintRgb, TintAlpha>() with the arguments that `mode` and `t` need, so
// that each combination gets its own pixel loop with no tests in it that it does not need.
template <Mode M, class F>
void withTint(const Tint& t, F&& f) {
  if (t.colours()) {
    if (t.a != 255) return f.template operator()<M, true, true>();
    return f.template operator()<M, true, false>();
  }
  if (t.a != 255) return f.template operator()<M, false, true>();
  return f.template operator()<M, false, false>();
}

template <class F>
void dispatch(Mode mode, const Tint& t, F&& f) {
  switch (mode) {
    case Mode::kCopy:
      return withTint<Mode::kCopy>(t, f);
    case Mode::kBlend:
      return withTint<Mode::kBlend>(t, f);
    case Mode::kAdd:
      return withTint<Mode::kAdd>(t, f);
  }
}

// Half-open pixel rectangle that drawing may touch.
struct Area {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Fixed-point texel coordinates: 16 fractional bits.
constexpr double kFixed = 65536.0;
constexpr int kFixedBits = 16;

inline int clampIndex(std::int64_t fixed, int size) {
  const auto i = static_cast<int>(fixed >> kFixedBits);
  return i < 0 ? 0 : (i >= size ? size - 1 : i);
}

inline std::int64_t toFixed(double texel) {
  return static_cast<std::int64_t>(std::floor(std::clamp(texel, -1e9, 1e9) * kFixed));
}

// Pixel columns or rows whose centres lie in [from, to), within [lo, hi).
inline void centresIn(float from, float to, int lo, int hi, int& first, int& end) {
  const float a = std::max(std::ceil(from - 0.5f), static_cast<float>(lo));
  const float b = std::min(std::ceil(to - 0.5f), static_cast<float>(hi));
  first = static_cast<int>(a);
  end = a < b ? static_cast<int>(b) : first;
}

// f(x, y) = a + dx * x + dy * y through three values at three points.
struct Plane {
  double a = 0, dx = 0, dy = 0;
  Plane(const SDL_FPoint* p, double f0, double f1, double f2) {
    const double x1 = static_cast<double>(p[1].x) - p[0].x;
    const double y1 = static_cast<double>(p[1].y) - p[0].y;
    const double x2 = static_cast<double>(p[2].x) - p[0].x;
    const double y2 = static_cast<double>(p[2].y) - p[0].y;
    const double det = x1 * y2 - x2 * y1;
    dx = ((f1 - f0) * y2 - (f2 - f0) * y1) / det;
    dy = ((f2 - f0) * x1 - (f1 - f0) * x2) / det;
    a = f0 - dx * p[0].x - dy * p[0].y;
  }
  double at(double x, double y) const { return a + dx * x + dy * y; }
  // Three points on one line carry no plane.
  static bool flat(const SDL_FPoint* p) {
    const double det = (static_cast<double>(p[1].x) - p[0].x) * (p[2].y - p[0].y) -
                       (static_cast<double>(p[2].x) - p[0].x) * (p[1].y - p[0].y);
    return det == 0.0;
  }
};

// Where the edge from `p` to `q` (p above q) crosses the row centre `y`. Both triangles on an
// edge work it out from the same two points in the same order, so they agree on it.
inline float edgeX(const SDL_FPoint& p, const SDL_FPoint& q, float y) {
  return p.x + (q.x - p.x) * ((y - p.y) / (q.y - p.y));
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class Painter {
 public:
  Painter(const SdlRenderer::Impl& frame, int top, int bottom)
      : f_(frame), c_(*frame.canvas), band_{0, top, frame.canvas->width, bottom}, clip_(band_) {}

  void paint() {
    if (!coveredByFirstDraw()) {
      for (int y = band_.y0; y < band_.y1; ++y) {
        std::memset(row(y), 0, static_cast<std::size_t>(c_.width) * sizeof(std::uint32_t));
      }
    }
    for (const Command& c : f_.commands) {
      if (c.setsClip) {
        setClip(c);
      } else if (clip_.x0 < clip_.x1 && clip_.y0 < clip_.y1 &&
                 c.bottom >= static_cast<float>(clip_.y0) &&
                 c.top <= static_cast<float>(clip_.y1)) {
        draw(c);
      }
    }
  }

 private:
  std::uint32_t* row(int y) const { return c_.pixels + static_cast<std::ptrdiff_t>(y) * c_.stride; }

  // The first thing drawn is an opaque picture over the whole band (a background), so clearing
  // to black first would be wasted.
  bool coveredByFirstDraw() const {
    if (f_.commands.empty()) return false;
    const Command& c = f_.commands.front();
    if (c.setsClip || c.lines || !c.opaque || !c.rectangle) return false;
    const SDL_FRect& d = c.rectangle->destination;
    int x0, x1, y0, y1;
    centresIn(d.x, d.x + d.w, 0, band_.x1, x0, x1);
    centresIn(d.y, d.y + d.h, band_.y0, band_.y1, y0, y1);
    return x0 == 0 && x1 == band_.x1 && y0 == band_.y0 && y1 == band_.y1;
  }

  void setClip(const Command& c) {
    clip_ = band_;
    if (!c.clip) return;
    const SDL_Rect& r = *c.clip;
    clip_.x0 = std::max(clip_.x0, r.x);
    clip_.y0 = std::max(clip_.y0, r.y);
    clip_.x1 = std::min(clip_.x1, r.x + r.w);
    clip_.y1 = std::min(clip_.y1, r.y + r.h);
  }

  void draw(const Command& c) {
    if (c.lines) {
      drawLines(c);
      return;
    }
    const Texture* texture = nullptr;
    if (c.picture != 0) {
      auto found = f_.pictures.find(c.picture);
      if (found == f_.pictures.end() || found->second.texels == nullptr) return;
      texture = &found->second;
    }
    const Mode mode =
        c.opaque ? Mode::kCopy : (c.blend == BlendMode::kAdditive ? Mode::kAdd : Mode::kBlend);
    if (c.rectangle) {
      const RectangleMatch& r = *c.rectangle;
      const Tint tint(r.colour);
      if (texture == nullptr) {
        dispatch(mode, tint, [&]<Mode M, bool, bool>() { fill<M>(r); });
      } else {
        dispatch(mode, tint,
                 [&]<Mode M, bool Rgb, bool Alpha>() { copy<M, Rgb, Alpha>(r, *texture); });
      }
      return;
    }
    for (std::size_t i = c.first; i + 2 < c.first + c.count; i += 3) {
      triangle(&f_.vertices[i], texture, mode);
    }
  }

  // ---- rectangles ------------------------------------------------------------------------------

  template <Mode M>
  void fill(const RectangleMatch& r) {
    int x0, x1, y0, y1;
    centresIn(r.destination.x, r.destination.x + r.destination.w, clip_.x0, clip_.x1, x0, x1);
    centresIn(r.destination.y, r.destination.y + r.destination.h, clip_.y0, clip_.y1, y0, y1);
    const Tint k(r.colour);
    for (int y = y0; y < y1; ++y) {
      std::uint32_t* p = row(y);
      for (int x = x0; x < x1; ++x) put<M>(p[x], k.rgb(), k.a);
    }
  }

  // The picture's source rectangle scaled onto the destination, each pixel taking the texel
  // under its centre.
  template <Mode M, bool TintRgb, bool TintAlpha>
  void copy(const RectangleMatch& r, const Texture& t) {
    const SDL_FRect& d = r.destination;
    int x0, x1, y0, y1;
    centresIn(d.x, d.x + d.w, clip_.x0, clip_.x1, x0, x1);
    centresIn(d.y, d.y + d.h, clip_.y0, clip_.y1, y0, y1);
    if (x0 >= x1) return;
    const SDL_Rect& s = r.source;
    const Tint tint(r.colour);
    const bool flipX = (r.flip & SDL_FLIP_HORIZONTAL) != 0;
    const bool flipY = (r.flip & SDL_FLIP_VERTICAL) != 0;
    const double stepX = static_cast<double>(s.w) / static_cast<double>(d.w);
    const double stepY = static_cast<double>(s.h) / static_cast<double>(d.h);
    const auto du = static_cast<std::int64_t>(stepX * kFixed);
    const std::int64_t u0 = toFixed((static_cast<double>(x0) + 0.5 - d.x) * stepX);
    // Texel columns of the first and last pixel; between them every one is in the picture.
    const std::int64_t uLast = u0 + du * (x1 - 1 - x0);
    const bool inside = u0 >= 0 && (uLast >> kFixedBits) < s.w;
    const bool straight =
        !TintRgb && M == Mode::kCopy && !flipX && du == (1 << kFixedBits) && inside;
    for (int y = y0; y < y1; ++y) {
      int k = std::clamp(static_cast<int>(std::floor((static_cast<double>(y) + 0.5 - d.y) * stepY)),
                         0, s.h - 1);
      if (flipY) k = s.h - 1 - k;
      const std::uint8_t* src =
          t.texels + (static_cast<std::ptrdiff_t>(s.y + k) * t.width + s.x) * 4;
      std::uint32_t* p = row(y);
      if (straight) {
        std::memcpy(p + x0, src + (u0 >> kFixedBits) * 4,
                    static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t));
      } else if (inside && !flipX) {
        std::int64_t u = u0;
        for (int x = x0; x < x1; ++x, u += du) {
          putTexel<M, TintRgb, TintAlpha>(p[x], texelAt(src, u >> kFixedBits), tint);
        }
      } else {
        std::int64_t u = u0;
        for (int x = x0; x < x1; ++x, u += du) {
          int i = clampIndex(u, s.w);
          if (flipX) i = s.w - 1 - i;
          putTexel<M, TintRgb, TintAlpha>(p[x], texelAt(src, i), tint);
        }
      }
    }
  }

  // ---- triangles -------------------------------------------------------------------------------

  void triangle(const SDL_Vertex* v, const Texture* t, Mode mode) {
    SDL_FPoint p[3] = {v[0].position, v[1].position, v[2].position};
    for (const SDL_FPoint& q : p) {
      if (!std::isfinite(q.x) || !std::isfinite(q.y)) return;
    }
    if (Plane::flat(p)) return;
    if (!sameColour(v[0].color, v[1].color) || !sameColour(v[0].color, v[2].color)) {
      blended(v, t, mode);
      return;
    }
    const Tint tint(v[0].color);
    if (t == nullptr) {
      dispatch(mode, tint, [&]<Mode M, bool, bool>() {
        rows(p, [&](std::uint32_t* out, int x0, int x1, float) {
          for (int x = x0; x < x1; ++x) put<M>(out[x], tint.rgb(), tint.a);
        });
      });
      return;
    }
    const auto w = static_cast<double>(t->width);
    const auto h = static_cast<double>(t->height);
    const Plane u(p, v[0].tex_coord.x * w, v[1].tex_coord.x * w, v[2].tex_coord.x * w);
    const Plane tv(p, v[0].tex_coord.y * h, v[1].tex_coord.y * h, v[2].tex_coord.y * h);
    dispatch(mode, tint, [&]<Mode M, bool Rgb, bool Alpha>() {
      rows(p, [&](std::uint32_t* out, int x0, int x1, float yc) {
        texturedSpan<M, Rgb, Alpha>(out, x0, x1, yc, *t, u, tv, tint);
      });
    });
  }

  // Calls span(row, x0, x1, row centre) for each row of pixels whose centres lie inside the
  // triangle; a centre on an edge shared by two triangles goes to the one on its right, and
  // one on a horizontal edge to the one below it.
  template <class Span>
  void rows(const SDL_FPoint* p, Span&& span) {
    int order[3] = {0, 1, 2};
    std::sort(order, order + 3, [p](int i, int j) { return p[i].y < p[j].y; });
    const SDL_FPoint a = p[order[0]], b = p[order[1]], c = p[order[2]];
    const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (!(c.y > a.y) || cross == 0.0f) return;
    const bool longEdgeLeft = cross > 0;
    int y0, y1;
    centresIn(a.y, c.y, clip_.y0, clip_.y1, y0, y1);
    for (int y = y0; y < y1; ++y) {
      const float yc = static_cast<float>(y) + 0.5f;
      const float onLong = edgeX(a, c, yc);
      const float onShort = yc < b.y ? edgeX(a, b, yc) : edgeX(b, c, yc);
      int x0, x1;
      centresIn(longEdgeLeft ? onLong : onShort, longEdgeLeft ? onShort : onLong, clip_.x0,
                clip_.x1, x0, x1);
      if (x0 < x1) span(row(y), x0, x1, yc);
    }
  }

  template <Mode M, bool TintRgb, bool TintAlpha>
  static void texturedSpan(std::uint32_t* out, int x0, int x1, float yc, const Texture& t,
                           const Plane& u, const Plane& v, const Tint& tint) {
    const double xc = static_cast<double>(x0) + 0.5;
    std::int64_t fu = toFixed(u.at(xc, yc));
    std::int64_t fv = toFixed(v.at(xc, yc));
    const auto du = static_cast<std::int64_t>(std::clamp(u.dx, -1e6, 1e6) * kFixed);
    const auto dv = static_cast<std::int64_t>(std::clamp(v.dx, -1e6, 1e6) * kFixed);
    const std::uint8_t* texels = t.texels;
    const std::int64_t n = x1 - 1 - x0;
    const auto within = [](std::int64_t first, std::int64_t last, int size) {
      return first >= 0 && last >= 0 && (first >> kFixedBits) < size && (last >> kFixedBits) < size;
    };
    if (within(fu, fu + du * n, t.width) && within(fv, fv + dv * n, t.height)) {
      for (int x = x0; x < x1; ++x, fu += du, fv += dv) {
        const std::uint32_t texel =
            texelAt(texels, (fv >> kFixedBits) * t.width + (fu >> kFixedBits));
        putTexel<M, TintRgb, TintAlpha>(out[x], texel, tint);
      }
      return;
    }
    for (int x = x0; x < x1; ++x, fu += du, fv += dv) {
      const std::uint32_t texel =
          texelAt(texels, static_cast<std::ptrdiff_t>(clampIndex(fv, t.height)) * t.width +
                              clampIndex(fu, t.width));
      putTexel<M, TintRgb, TintAlpha>(out[x], texel, tint);
    }
  }

  // A triangle whose corners differ in colour: the colour is worked out at each pixel.
  void blended(const SDL_Vertex* v, const Texture* t, Mode mode) {
    const SDL_FPoint p[3] = {v[0].position, v[1].position, v[2].position};
    const auto w = t != nullptr ? static_cast<double>(t->width) : 1.0;
    const auto h = t != nullptr ? static_cast<double>(t->height) : 1.0;
    const Plane u(p, v[0].tex_coord.x * w, v[1].tex_coord.x * w, v[2].tex_coord.x * w);
    const Plane tv(p, v[0].tex_coord.y * h, v[1].tex_coord.y * h, v[2].tex_coord.y * h);
    const auto channel = [&](auto pick) {
      return Plane(p, pick(v[0].color), pick(v[1].color), pick(v[2].color));
    };
    const Plane cr = channel([](SDL_Color q) { return q.r; });
    const Plane cg = channel([](SDL_Color q) { return q.g; });
    const Plane cb = channel([](SDL_Color q) { return q.b; });
    const Plane ca = channel([](SDL_Color q) { return q.a; });
    rows(p, [&](std::uint32_t* out, int x0, int x1, float yc) {
      for (int x = x0; x < x1; ++x) {
        const double xc = static_cast<double>(x) + 0.5;
        const auto at = [&](const Plane& q) {
          return static_cast<Uint8>(std::clamp(std::lround(q.at(xc, yc)), 0L, 255L));
        };
        const SDL_Color colour{at(cr), at(cg), at(cb), at(ca)};
        const Tint tint(colour);
        if (t == nullptr) {
          dispatch(mode, tint, [&]<Mode M, bool, bool>() { put<M>(out[x], tint.rgb(), tint.a); });
        } else {
          dispatch(mode, tint, [&]<Mode M, bool Rgb, bool Alpha>() {
            texturedSpan<M, Rgb, Alpha>(out, x, x + 1, yc, *t, u, tv, tint);
          });
        }
      }
    });
  }

  // ---- lines -----------------------------------------------------------------------------------

  void drawLines(const Command& c) {
    const Tint k(c.lineColour);
    for (std::size_t i = c.first; i + 1 < c.first + c.count; i += 2) {
      const SDL_FPoint a = f_.points[i];
      const SDL_FPoint b = f_.points[i + 1];
      if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) ||
          !std::isfinite(b.y)) {
        continue;
      }
      const float dx = b.x - a.x;
      const float dy = b.y - a.y;
      const auto steps = static_cast<int>(
          std::clamp(std::ceil(std::max(std::fabs(dx), std::fabs(dy))), 1.0f, 16384.0f));
      for (int s = 0; s <= steps; ++s) {
        const float f = static_cast<float>(s) / static_cast<float>(steps);
        const float x = std::floor(a.x + dx * f);
        const float y = std::floor(a.y + dy * f);
        if (x < static_cast<float>(clip_.x0) || x >= static_cast<float>(clip_.x1) ||
            y < static_cast<float>(clip_.y0) || y >= static_cast<float>(clip_.y1)) {
          continue;
        }
        put<Mode::kBlend>(row(static_cast<int>(y))[static_cast<int>(x)], k.rgb(), k.a);
      }
    }
  }

  const SdlRenderer::Impl& f_;
  const SdlRenderer::Impl::Canvas& c_;
  const Area band_;
  Area clip_;
};

}  // namespace

void paintRows(const SdlRenderer::Impl& frame, int top, int bottom) {
  Painter(frame, top, bottom).paint();
}

}  // namespace engine::sdl
