#pragma once
// What the game asks of the web page around it: lasting storage for the player's files, links in
// a new tab, a picture shared or offered as a download, the screen kept on and the buzz, the
// page's own messages.

#include <filesystem>
#include <string>

#include "engine/device_feedback.h"
#include "engine/url_opener.h"

namespace engine::web {

/// The folder kept in the browser's IndexedDB; the page loads it before the game starts.
std::filesystem::path lastingFolder();
/// Copies the lasting folder to IndexedDB (in the background; calls made while one copy runs
/// are folded into one more copy after it).
void saveLastingFolder();

/// Shares the picture `file` (of the in-memory file system) through the phone's share sheet
/// where the browser shares files; offers it as a download named `name` otherwise.
void sharePicture(const std::filesystem::path& file, const std::string& name);

/// True when the player's pointer is a finger (the page says so): notices say "Tap".
bool isTouchScreen();

/// Covers the game with the page's closing message.
void showThanksScreen();

/// The screen kept on through the Screen Wake Lock (let go while the tab is hidden, asked for
/// again when it is shown) and the buzz through the Vibration API, where the browser has them.
class WebDeviceFeedback final : public DeviceFeedback {
 public:
  void vibrate(int milliseconds) override;

 protected:
  void setScreenOn(bool on) override;
};

/// Opens links in a new browser tab that cannot reach back into the game's page.
class WebUrlOpener final : public UrlOpener {
 public:
  /// True when the link was handed to the browser; an empty link is refused.
  bool openUrl(const std::string& url) override;
};

}  // namespace engine::web
