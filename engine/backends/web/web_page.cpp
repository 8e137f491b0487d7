/*
 * Passes the game's requests to functions the page may define on Module. Each of these is looked
 * up before the call, so a page without it simply does nothing. Opening a URL goes straight to the
 * browser.
 */
#include "engine/backends/web_page.h"

#include <emscripten.h>

namespace engine::web {

std::filesystem::path lastingFolder() { return "/data"; }

void saveLastingFolder() {
  EM_ASM({
    if (Module.quillmoorSaveLasting) Module.quillmoorSaveLasting();
  });
}

// The page (web/page.js) does the browser's part.
void sharePicture(const std::filesystem::path& file, const std::string& name) {
  // Strings cross as addresses, so the script decodes them; it runs before EM_ASM returns, while
  // both are still alive.
  EM_ASM(
      {
        if (Module.quillmoorSharePicture)
          Module.quillmoorSharePicture(FS.readFile(UTF8ToString($0)), UTF8ToString($1));
      },
      file.c_str(), name.c_str());
}

bool isTouchScreen() {
  return EM_ASM_INT(
             { return Module.quillmoorTouchScreen && Module.quillmoorTouchScreen() ? 1 : 0; }) != 0;
}

void showThanksScreen() {
  EM_ASM({
    if (Module.quillmoorThanks) Module.quillmoorThanks();
  });
}

void WebDeviceFeedback::setScreenOn(bool on) {
  EM_ASM(
      {
        if (Module.quillmoorKeepScreenOn) Module.quillmoorKeepScreenOn($0 != 0);
      },
      on ? 1 : 0);
}

void WebDeviceFeedback::vibrate(int milliseconds) {
  EM_ASM(
      {
        if (Module.quillmoorVibrate) Module.quillmoorVibrate($0);
      },
      milliseconds);
}

// True means only that the browser was asked; a blocked window is not reported.
bool WebUrlOpener::openUrl(const std::string& url) {
  if (url.empty()) return false;
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
  return true;
}

}  // namespace engine::web
