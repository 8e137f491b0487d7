#include "engine/backends/screenshot.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/debug_log.h"

namespace engine::sdl {

namespace {

constexpr std::string_view kLogTag = "screenshot";

// A shot of one frame has at most this many names; past them the folder is full of its shots.
constexpr int kNamesPerFrame = 1000;

// Writes `frame` as a PNG to `stream` and closes it, naming `file` in what it says; false, with
// an error line, when it cannot. A write that fails midway (a full disk) fails too: the PNG
// writer does not look at what its writes return, so the stream's own error is checked.
bool writePng(const Picture& frame, std::FILE* stream, const std::filesystem::path& file) {
  const auto needed =
      static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4;
  if (frame.empty() || frame.rgba.size() < needed) {
    if (stream != nullptr) std::fclose(stream);
    errorLog(kLogTag, "no pixels to save in " + file.string());
    return false;
  }
  if (stream == nullptr) {
    errorLog(kLogTag, "cannot save " + file.string() + ": " + std::strerror(errno));
    return false;
  }
  // SDL only reads through the pointer; the surface never outlives this call.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(frame.rgba.data()), frame.width,
                                         frame.height, 32, frame.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* out = surface != nullptr ? SDL_RWFromFP(stream, SDL_FALSE) : nullptr;
  std::string problem;
  // SDL_image says its errors through SDL's (IMG_GetError is SDL_GetError).
  if (out == nullptr || IMG_SavePNG_RW(surface, out, /*freedst=*/1) != 0) {
    problem = SDL_GetError();
  }
  SDL_FreeSurface(surface);
  const bool written = std::fflush(stream) == 0 && std::ferror(stream) == 0;
  if (problem.empty() && !written) problem = std::strerror(errno);
  if (std::fclose(stream) != 0 && problem.empty()) problem = std::strerror(errno);
  if (problem.empty()) return true;
  errorLog(kLogTag, "cannot save " + file.string() + ": " + problem);
  return false;
}

std::filesystem::path numberedShotPath(const std::filesystem::path& folder, std::uint64_t frame,
                                       int n) {
  if (n == 1) return screenshotPath(folder, frame);
  char name[64];
  std::snprintf(name, sizeof name, "quillmoor-%06llu-%d.png",
                static_cast<unsigned long long>(frame), n);
  return folder / name;
}

}  // namespace

bool savePng(const Picture& frame, const std::filesystem::path& file) {
  return writePng(frame, std::fopen(file.c_str(), "wb"), file);
}

Result<std::filesystem::path> saveNewShot(const Picture& picture,
                                          const std::filesystem::path& folder,
                                          std::uint64_t frame) {
  for (int n = 1; n <= kNamesPerFrame; ++n) {
    const std::filesystem::path file = numberedShotPath(folder, frame, n);
    // Made exclusively: a name that is taken, by a shot or anything else, is left as it is.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      const std::string why = "cannot save " + file.string() + ": " + std::strerror(errno);
      errorLog(kLogTag, why);
      return fail(why);
    }
    std::FILE* stream = ::fdopen(fd, "wb");
    if (stream == nullptr) ::close(fd);
    if (writePng(picture, stream, file)) return file;
    ::unlink(file.c_str());  // half a picture is no shot
    return fail("cannot save " + file.string());
  }
  const std::string why = "cannot save a shot of frame " + std::to_string(frame) + " in " +
                          folder.string() + ": every name for it is taken";
  errorLog(kLogTag, why);
  return fail(why);
}

std::filesystem::path screenshotPath(const std::filesystem::path& folder, std::uint64_t frame) {
  char name[48];
  std::snprintf(name, sizeof name, "quillmoor-%06llu.png", static_cast<unsigned long long>(frame));
  return folder / name;
}

}  // namespace engine::sdl
