// Quillmoor in a web page: the game on the page's canvas, its progress in the browser's
// IndexedDB, the desktop's stand-ins for the phone's services (the rewarded video, the exit
// prompt), sound through Web Audio, the phone's share sheet, screen lock and buzz.

#include <cstdio>
#include <memory>
#include <string>

#include "app/GameGlobals.h"
#include "engine/backends/web_assets.h"
#include "engine/backends/web_page.h"
#include "engine/backends/web_platform.h"
#include "engine/debug_log.h"
#include "engine/director.h"
#include "engine/settings_store.h"
#include "engine/standins/desktop_standins.h"
#include "engine/standins/pause_notice.h"
#include "shell/StartHook.h"

int main() {
#ifdef NDEBUG
  // A player's console shows only what went wrong; the stand-ins' chatter is for developers.
  engine::quietLog();
#endif
  namespace web = engine::web;
  engine::Director& director = engine::Director::instance();
  // The page's loader fills it: the first pack before main() runs, the others while the game runs.
  director.setAssetFolder("/assets");
  director.setAssetArrival(web::assetArrived);

  auto store = std::make_unique<engine::SettingsStore>(web::lastingFolder() / "settings.dat");
  store->setAfterWrite(web::saveLastingFolder);
  director.setSettingsStore(std::move(store));
  web::saveLastingFolder();  // a damaged store was set aside while loading: keep that too

  // No threads in the page: the simulated ad network answers on the game's own thread.
  const auto standIns = engine::standins::installDesktopStandIns(
      {AppActivityClassName, "worker_thread=off", "/tmp",
       [](const std::filesystem::path& file) { web::sharePicture(file, file.filename()); }});
  engine::standins::PauseNotice pauseNotice;  // run() keeps this frame alive with the page
  pauseNotice.setTouchScreen(web::isTouchScreen());
  auto opened = web::WebPlatform::open(&pauseNotice);
  if (!standIns || !opened) {
    const std::string& error = !standIns ? standIns.error() : opened.error();
    std::fprintf(stderr, "quillmoor: %s\n", error.c_str());
    return 1;
  }
  const std::unique_ptr<web::WebPlatform> platform = std::move(*opened);
  director.setUrlOpener(std::make_unique<web::WebUrlOpener>());
  director.setDeviceFeedback(std::make_unique<web::WebDeviceFeedback>());

  const auto app = startQuillmoor();
  if (!platform->launch(*app)) {
    std::fprintf(stderr, "quillmoor: the game refused to launch\n");
    return 1;
  }
  platform->run();
}
