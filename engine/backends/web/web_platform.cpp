#include "engine/backends/web_platform.h"

#include <cstdio>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <SDL.h>

#include "backing_scale.h"
#include "engine/backends/sdl_audio_engine.h"
#include "engine/backends/sdl_platform.h"
#include "engine/backends/web_page.h"
#include "engine/debug_log.h"
#include "engine/director.h"
#include "engine/host.h"
#include "engine/key_code.h"
#include "engine/settings_store.h"
#include "engine/window_shape.h"

// The browser's back gesture: the page turns it into the game's back key (pressed and released).
extern "C" EMSCRIPTEN_KEEPALIVE void quillmoor_back() {
  engine::Director& director = engine::Director::instance();
  director.queueKey(engine::KeyCode::kBack, true);
  director.queueKey(engine::KeyCode::kBack, false);
}

// Another tab of the game takes over (engine/backends/web/one_tab.js): this one goes to the
// background as a hidden tab does (its sound stops), saves and stops for good.
extern "C" EMSCRIPTEN_KEEPALIVE void quillmoor_hand_over() {
  engine::Director& director = engine::Director::instance();
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
  emscripten_cancel_main_loop();
  director.lifecycle().setHidden(engine::HiddenBy::kWindow, true);
  director.settings().flush();
}

namespace engine::web {

namespace {

// The browser's own device pixel ratio (emscripten_get_device_pixel_ratio() is the one SDL
// draws at, draw_scale.js).
double browserPixelRatio() {
  return EM_ASM_DOUBLE({ return (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1; });
}

// Caps the ratio SDL draws at (0: none) and has SDL size the canvas again, as it does when the
// page is resized: its backing store, its drawable size and the renderer's viewport together.
void drawAtScale(double scale) {
  EM_ASM(
      {
        Module.quillmoorDrawScale = $0;
        window.dispatchEvent(new Event('resize'));
      },
      scale);
}

// The page's style sheet letterboxes the canvas with the game's shape and colour.
void styleThePage() {
  EM_ASM(
      {
        const root = document.documentElement.style;
        root.setProperty('--game-aspect', String($0));
        root.setProperty('--letterbox', 'rgb(' + $1 + ',' + $2 + ',' + $3 + ')');
      },
      kWindowAspect, kLetterboxColor.r, kLetterboxColor.g, kLetterboxColor.b);
}

// A hidden tab gets no animation frames: the game goes to the background at once, as a
// minimised window does, and comes back when the tab is shown again.
EM_BOOL tabShownOrHidden(int, const EmscriptenVisibilityChangeEvent* change, void* host) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = change->hidden ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&event);
  static_cast<Host*>(host)->advance(0.0);
  return EM_FALSE;
}

}  // namespace

WebPlatform::WebPlatform(std::unique_ptr<sdl::SdlPlatform> platform)
    : sdl_(std::move(platform)),
      host_(std::make_unique<Host>(*sdl_)),
      backing_(std::make_unique<sdl::BackingScale>(browserPixelRatio())) {}

WebPlatform::~WebPlatform() = default;

Result<std::unique_ptr<WebPlatform>> WebPlatform::open(PauseOverlay* pauseOverlay) {
  styleThePage();
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "emscripten");
  // Touches come as touches; the browser's own mouse events stand for the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  sdl::WindowOptions options;
  options.width = static_cast<int>(kDefaultWindowSize.width);
  options.height = static_cast<int>(kDefaultWindowSize.height);
  options.screenshotFolder = "/tmp";
  options.pauseOverlay = pauseOverlay;
  auto platform = sdl::SdlPlatform::open(options);
  if (!platform) return fail(platform.error());
  return std::unique_ptr<WebPlatform>(new WebPlatform(std::move(*platform)));
}

bool WebPlatform::launch(Application& app) {
  if (!host_->launch(app)) return false;
  emscripten_set_visibilitychange_callback(host_.get(), EM_FALSE, tabShownOrHidden);
  EM_ASM({
    if (Module.quillmoorStarted) Module.quillmoorStarted();
  });
  return true;
}

void WebPlatform::tick(void* self) {
  auto& platform = *static_cast<WebPlatform*>(self);
  const double now = emscripten_get_now();
  const double elapsed = platform.lastTickMs_ > 0 ? (now - platform.lastTickMs_) / 1000.0 : 0.0;
  platform.lastTickMs_ = now;
  // The page's loader brings the music in after the first frame: it starts once it is there.
  // Asked of the director, since the host puts a silent engine in its place when the run ends.
  if (auto* sound = dynamic_cast<sdl::SdlAudioEngine*>(&Director::instance().audio()))
    sound->playAwaitedMusic();
  platform.keepBackingScale(elapsed);
  if (platform.host_->advance(elapsed)) return;
  emscripten_cancel_main_loop();
  platform.host_->finish();
  showThanksScreen();
}

void WebPlatform::keepBackingScale(double elapsedSeconds) {
  const double ratio = browserPixelRatio();
  if (ratio != backing_->deviceScale()) {
    // Zoomed, or moved to another screen: sharp again at the new scale.
    backing_ = std::make_unique<sdl::BackingScale>(ratio);
    drawAtScale(0);
  } else if (backing_->frameShown(elapsedSeconds)) {
    char line[80];
    std::snprintf(line, sizeof line, "frames do not keep up: drawing at scale %.3g of %.3g",
                  backing_->scale(), ratio);
    debugLog("window", line);
    drawAtScale(backing_->scale());
  }
}

void WebPlatform::run() {
  // 0 frames per second: the browser's animation frame; true: this call does not return.
  emscripten_set_main_loop_arg(&WebPlatform::tick, this, 0, true);
  __builtin_unreachable();
}

}  // namespace engine::web
