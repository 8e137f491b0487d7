#include "engine/backends/screenshot.h"

#include <cstdio>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/debug_log.h"

namespace engine::sdl {

namespace {
constexpr std::string_view kLogTag = "screenshot";
}  // namespace

bool savePng(const Picture& frame, const std::filesystem::path& file) {
  const auto needed =
      static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4;
  if (frame.empty() || frame.rgba.size() < needed) {
    errorLog(kLogTag, "no pixels to save in " + file.string());
    return false;
  }
  // SDL only reads through the pointer; the surface never outlives this call.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(frame.rgba.data()), frame.width,
                                         frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    errorLog(kLogTag, "cannot save " + file.string() + ": " + SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
  if (!ok) errorLog(kLogTag, "cannot save " + file.string() + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

std::filesystem::path screenshotPath(const std::filesystem::path& folder, std::uint64_t frame) {
  char name[48];
  std::snprintf(name, sizeof name, "quillmoor-%06llu.png", static_cast<unsigned long long>(frame));
  return folder / name;
}

}  // namespace engine::sdl
