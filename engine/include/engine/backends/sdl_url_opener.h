#pragma once
// Links opened in the player's browser through SDL.

#include <string>

#include "engine/url_opener.h"

namespace engine::sdl {

/// Opens links with the desktop's default handler (xdg-open on Linux, via SDL_OpenURL).
class SdlUrlOpener final : public UrlOpener {
 public:
  /// True when the desktop accepted the link; an empty link is refused.
  bool openUrl(const std::string& url) override;
};

}  // namespace engine::sdl
