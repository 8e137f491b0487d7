#pragma once
// What the game asks of the web page around it: lasting storage for the player's files, links in
// a new tab, a file offered as a download, the page's own messages.

#include <filesystem>
#include <string>

#include "engine/url_opener.h"

namespace engine::web {

/// The folder kept in the browser's IndexedDB; the page loads it before the game starts.
std::filesystem::path lastingFolder();
/// Copies the lasting folder to IndexedDB (in the background; calls made while one copy runs
/// are folded into one more copy after it).
void saveLastingFolder();

/// Offers `file` (of the in-memory file system) to the player as a download named `name`.
void offerDownload(const std::filesystem::path& file, const std::string& name);

/// Covers the game with the page's closing message.
void showThanksScreen();

/// Opens links in a new browser tab that cannot reach back into the game's page.
class WebUrlOpener final : public UrlOpener {
 public:
  /// True when the link was handed to the browser; an empty link is refused.
  bool openUrl(const std::string& url) override;
};

}  // namespace engine::web
