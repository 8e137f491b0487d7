#pragma once
// The one place where SDL surfaces become engine pictures.

#include <filesystem>
#include <memory>
#include <string>

#include <SDL_surface.h>

#include "engine/picture.h"

namespace engine {

/// Copies `surface` (any pixel format) into straight RGBA rows from the top; nullptr when SDL
/// cannot convert it (the reason is in SDL_GetError()).
std::shared_ptr<Picture> pictureFromSurface(SDL_Surface* surface, std::string name);

/// Decodes the picture file at `path`; nullptr with `error` set when it is missing or damaged.
/// Needs no SDL video subsystem and no display.
std::shared_ptr<Picture> decodePictureFile(const std::filesystem::path& path, std::string name,
                                           std::string& error);

}  // namespace engine
