/*
 * Opens a URL through SDL; an empty one or a failure gives false.
 */
#include "engine/backends/sdl_url_opener.h"

#include <SDL.h>

namespace engine::sdl {

bool SdlUrlOpener::openUrl(const std::string& url) {
  return !url.empty() && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine::sdl
