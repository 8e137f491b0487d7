#pragma once
// The one place where SDL surfaces become engine pictures.

#include <filesystem>
#include <memory>
#include <string>

#include <SDL_surface.h>

#include "engine/picture.h"
#include "engine/result.h"

namespace engine {

/// Copies `surface` (any pixel format) into straight RGBA rows from the top; nullptr when SDL
/// cannot convert it (the reason is in SDL_GetError()).
std::shared_ptr<Picture> pictureFromSurface(SDL_Surface* surface, std::string name);

/// Decodes the picture file at `path` (never nullptr on success); fails when it is missing or
/// damaged. Needs no SDL video subsystem and no display.
Result<std::shared_ptr<Picture>> decodePictureFile(const std::filesystem::path& path,
                                                   std::string name);

}  // namespace engine
