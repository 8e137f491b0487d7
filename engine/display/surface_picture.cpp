/*
 * Decodes picture files with SDL_image and copies SDL surfaces into tightly packed pixels that the
 * engine owns. decodePictureFile() hands its decoded surface to pictureFromSurface(), and
 * SurfacePtr frees the surfaces made here on early returns too.
 */
#include "surface_picture.h"

#include <cstring>
#include <system_error>

#include <SDL_image.h>

namespace engine {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

// The caller keeps ownership of `surface`; only the converted copy is freed here.
std::shared_ptr<Picture> pictureFromSurface(SDL_Surface* surface, std::string name) {
  // RGBA32 is R, G, B, A in memory order on every host, which is the byte order Picture promises.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return nullptr;
  auto picture = std::make_shared<Picture>();
  picture->name = std::move(name);
  picture->width = rgba->w;
  picture->height = rgba->h;
  picture->id = Picture::nextId();
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  picture->rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
  if (SDL_MUSTLOCK(rgba.get()) && SDL_LockSurface(rgba.get()) != 0) return nullptr;
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  // Copied row by row because SDL may pad its rows: a picture 3 pixels wide needs 12 bytes a row,
  // but pitch can be larger.
  for (int row = 0; row < rgba->h; ++row) {
    std::memcpy(picture->rgba.data() + rowBytes * static_cast<std::size_t>(row),
                source + static_cast<std::ptrdiff_t>(row) * rgba->pitch, rowBytes);
  }
  if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
  return picture;
}

Result<std::shared_ptr<Picture>> decodePictureFile(const std::filesystem::path& path,
                                                   std::string name) {
  std::error_code ec;
  // The error_code overload reports trouble as false instead of throwing; a directory is refused
  // as well.
  if (!std::filesystem::is_regular_file(path, ec)) return fail("no such file");
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return fail(SDL_GetError());
  // The 1 makes IMG_Load_RW close the file, even when decoding fails.
  SurfacePtr decoded(IMG_Load_RW(file, 1));
  if (!decoded) return fail(IMG_GetError());
  auto picture = pictureFromSurface(decoded.get(), std::move(name));
  if (!picture) return fail(SDL_GetError());
  return picture;
}

}  // namespace engine
