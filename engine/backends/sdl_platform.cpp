#include "engine/backends/sdl_platform.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include <SDL.h>

#include "engine/backends/debug_overlay.h"
#include "engine/backends/screenshot.h"
#include "engine/backends/sdl_audio_engine.h"
#include "engine/debug_log.h"
#include "engine/director.h"
#include "engine/host.h"
#include "engine/platform_overlay.h"
#include "engine/settings_store.h"
#include "engine/view.h"
#include "engine/window_shape.h"
#include "sdl_input.h"
#include "sdl_renderer_impl.h"

namespace engine::sdl {

namespace {

// The font the game ships is also the overlay's.
constexpr const char* kOverlayFont = "COUTURE-BLD.ttf";

// SDL falls back to drivers that show nothing when no display answers; a player asked for a
// window, so those count as no display unless they were asked for by name (tests do).
bool showsNothing(const char* driver) {
  const std::string_view d = driver != nullptr ? driver : "";
  return d == "offscreen" || d == "dummy" || d == "evdev";
}

bool driverAskedFor(const char* driver) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return asked != nullptr && driver != nullptr &&
         std::string_view(asked).find(driver) != std::string_view::npos;
}

bool anyDisplayNamed() {
  return SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr ||
         SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
}

// A display that has just lost a window (killed with its game) may not answer for a moment.
constexpr Uint32 kDisplayRetryMs = 300;

// The display the environment names, as the player would know it, and SDL's drivers for it.
struct NamedDisplay {
  std::string name;
  std::string drivers;
};

NamedDisplay namedDisplay() {
  NamedDisplay display;
  const auto add = [&display](const char* variable, const char* driver) {
    const char* value = SDL_getenv(variable);
    if (value == nullptr) return;
    if (!display.name.empty()) {
      display.name += " or ";
      display.drivers += ",";
    }
    display.name += std::string(variable) + "=" + value;
    display.drivers += driver;
  };
  add("WAYLAND_DISPLAY", "wayland");
  add("DISPLAY", "x11");
  return display;
}

// Starts SDL's video. A driver asked for by name (tests, the web page) is taken as it is; else
// only the drivers of the display the environment names are tried, so that a display that does
// not answer is said to be one, with SDL's reason, rather than met by a driver that shows
// nothing; it gets a second try a moment later.
Result<> startVideo() {
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      return fail(std::string("no display found (") + SDL_GetError() + ")");
    }
    return {};
  }
  const NamedDisplay display = namedDisplay();
  if (display.drivers.empty()) {
    return fail("no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, display.drivers.c_str());
  std::string reason;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (attempt > 0) SDL_Delay(kDisplayRetryMs);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) break;
    reason = SDL_GetError();
  }
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return {};
  return fail("the display " + display.name + " could not be opened (SDL: " + reason + ")");
}

}  // namespace

struct SdlPlatform::Impl {
  ~Impl() {
    Director& director = Director::instance();
    if (director.getRenderer() == overlay.get() && overlay != nullptr)
      director.setRenderer(nullptr);
    overlay.reset();
    renderer.reset();  // its textures belong to the SDL renderer
    if (sdlRenderer != nullptr) SDL_DestroyRenderer(sdlRenderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  Size windowSize() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }
  /// The part of the window the game is shown in, in window units (origin top-left).
  Rect gameArea() const { return letterbox(windowSize()); }
  /// The game sees only its area of the window as its frame.
  void syncFrameSize() { Director::instance().view().setFrameSize(gameArea().size); }
  void syncTitle() {
    const std::string& name = Director::instance().view().getViewName();
    if (name != title) {
      title = name;
      SDL_SetWindowTitle(window, title.c_str());
    }
  }
  void redrawIfStill() {
    // A stopped game still owes the window its picture after a resize or an expose.
    Director& director = Director::instance();
    if (!director.isAnimating()) director.drawFrame();
  }
  // Events are handled for a host (handleEvents), which hears what hides the window.
  void updateLifecycle() {
    if (host != nullptr) host->setHidden(minimized || !focused || paused);
  }
  void handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        syncFrameSize();
        redrawIfStill();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        redrawIfStill();
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        // A hidden browser tab comes here too. The touch ends now; the game hears it when it
        // runs again.
        input.liftTouch(Director::instance());
        minimized = true;
        updateLifecycle();
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        minimized = false;
        updateLifecycle();
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        input.liftTouch(Director::instance());
        focused = false;
        pause();
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused = true;
        updateLifecycle();
        break;
      case SDL_WINDOWEVENT_CLOSE:
        quit = true;
        break;
      default:
        break;
    }
  }
  // Losing the focus pauses the game until the player clicks in the window again, with a notice
  // saying so over its last frame.
  void pause() {
    paused = true;
    if (options.pauseOverlay != nullptr) options.pauseOverlay->show();
    updateLifecycle();
    redrawIfStill();
  }
  /// While paused, a click (or a tap) goes on, and so does Escape; the game sees none of that
  /// input. Each goes on when it is released, and only when it was pressed while paused (the
  /// release of a button held since before is not a click). True when `e` was taken.
  bool takeWhilePaused(const SDL_Event& e) {
    if (!paused) return false;
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_FINGERDOWN:
        clickStarted = true;
        return true;
      case SDL_MOUSEBUTTONUP:
      case SDL_FINGERUP:
        if (clickStarted) goOn();
        return true;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE) escapeStarted = true;
        return developerKeyOf(e) == DeveloperKey::kNone;
      case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_ESCAPE && escapeStarted) goOn();
        return developerKeyOf(e) == DeveloperKey::kNone;
      case SDL_MOUSEMOTION:
      case SDL_FINGERMOTION:
      case SDL_MOUSEWHEEL:
        return true;
      default:
        return false;
    }
  }
  void goOn() {
    clickStarted = false;
    escapeStarted = false;
    paused = false;
    focused = true;  // a click or a key in the window: it has the player's attention
    if (options.pauseOverlay != nullptr) options.pauseOverlay->hide();
    updateLifecycle();
    redrawIfStill();
  }
  void handle(const SDL_Event& e, SdlPlatform& self) {
    Director& director = Director::instance();
    if (e.type == SDL_QUIT) {
      quit = true;
      return;
    }
    if (e.type == SDL_WINDOWEVENT) {
      handleWindowEvent(e.window);
      return;
    }
    if (takeWhilePaused(e)) return;
    switch (developerKeyOf(e)) {
      case DeveloperKey::kFullscreen:
        self.toggleFullscreen();
        return;
      case DeveloperKey::kScreenshot:
        self.takeScreenshot();
        return;
      case DeveloperKey::kStats:
        director.setDisplayStats(!director.isDisplayStats());
        return;
      case DeveloperKey::kPhysicsOutlines:
        director.setDebugDrawWorld(!director.isDebugDrawWorld());
        return;
      case DeveloperKey::kNone:
        break;
    }
    input.feed(e, director, windowSize(), gameArea());
  }
  WindowOptions options;
  bool videoStarted = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
  std::unique_ptr<DebugOverlay> overlay;
  InputMapper input;
  Host* host = nullptr;  // the one handling the events now
  std::string title;
  bool minimized = false;
  bool focused = true;
  bool paused = false;
  bool clickStarted = false;   // the button went down while paused
  bool escapeStarted = false;  // Escape went down while paused
  bool quit = false;
  std::vector<std::filesystem::path> saved;
};

bool showMessage(const std::string& title, const std::string& text) {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (!anyDisplayNamed() || (asked != nullptr && showsNothing(asked))) return false;
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

SdlPlatform::SdlPlatform(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlPlatform::~SdlPlatform() = default;

Result<std::unique_ptr<SdlPlatform>> SdlPlatform::open(const WindowOptions& options) {
  auto impl = std::make_unique<Impl>();
  impl->options = options;
  // The click on an inactive window is the one that goes on from the pause notice; by default
  // SDL drops the click that activates a window, and the player's first click would do nothing.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (auto started = startVideo(); !started) return fail(started.error());
  impl->videoStarted = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (showsNothing(driver) && !driverAskedFor(driver)) {
    return fail(std::string("no display found (only SDL's '") + driver + "' driver answered)");
  }
  const std::string& name = Director::instance().view().getViewName();
  impl->window =
      SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (impl->window == nullptr) {
    return fail(std::string("cannot open a window (") + SDL_GetError() + ")");
  }
  impl->title = name;
  if (!options.softwareRenderer) {
    impl->sdlRenderer =
        SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (impl->sdlRenderer == nullptr) {
    impl->sdlRenderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (impl->sdlRenderer == nullptr) {
    return fail(std::string("cannot draw in the window (") + SDL_GetError() + ")");
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(impl->sdlRenderer, &info);
  debugLog("window", std::string("drawing with SDL's ") + info.name + " renderer on " + driver);
  SdlRenderer::Impl::Band whole;
  whole.sdl = impl->sdlRenderer;
  std::vector<SdlRenderer::Impl::Band> bands;
  bands.push_back(std::move(whole));
  SDL_Renderer* sdl = impl->sdlRenderer;
  impl->renderer = std::make_unique<SdlRenderer>(std::make_unique<SdlRenderer::Impl>(
      std::move(bands), /*presents=*/true, [sdl] { return readRendererPixels(sdl); }));
  impl->renderer->impl().keptAspect = kWindowAspect;
  impl->overlay =
      std::make_unique<DebugOverlay>(*impl->renderer, Director::instance().assetPath(kOverlayFont));
  impl->syncFrameSize();
  return std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(impl)));
}

Renderer* SdlPlatform::renderer() { return impl_->overlay.get(); }

std::unique_ptr<AudioEngine> SdlPlatform::openAudio() { return std::make_unique<SdlAudioEngine>(); }

void SdlPlatform::launched() { impl_->syncTitle(); }

bool SdlPlatform::handleEvents(Host& host) {
  Impl& s = *impl_;
  s.host = &host;
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) s.handle(e, *this);
  s.host = nullptr;
  s.syncTitle();
  return !s.quit;
}

double SdlPlatform::now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::waitFor(double seconds, bool forEvents) {
  const double ms = std::max(0.0, seconds * 1000.0);
  if (forEvents) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
  } else {
    // SDL_Delay may oversleep by a millisecond, so it is asked for one less.
    SDL_Delay(static_cast<Uint32>(std::max(0.0, ms - 1.0)));
  }
}

void SdlPlatform::noteFrameWork(double seconds) { impl_->overlay->noteFrameWork(seconds); }

std::filesystem::path SdlPlatform::takeScreenshot() {
  auto saved = saveShot(Director::instance().getFrameCount());
  return saved ? *saved : std::filesystem::path();
}

Result<std::filesystem::path> SdlPlatform::saveShot(std::uint64_t frameNumber) {
  Impl& s = *impl_;
  Director& director = Director::instance();
  std::error_code ignored;
  std::filesystem::create_directories(s.options.screenshotFolder, ignored);
  Result<std::filesystem::path> file = fail("the frame was not drawn");
  s.renderer->captureNextFrame([&s, &file, frameNumber](const Picture& frame) {
    file = saveNewShot(frame, s.options.screenshotFolder, frameNumber);
    if (!file) return;
    s.saved.push_back(*file);
    debugLog("screenshot", "saved " + file->string());
  });
  director.setRenderer(s.overlay.get());
  director.drawFrame();
  return file;
}

const std::vector<std::filesystem::path>& SdlPlatform::savedScreenshots() const {
  return impl_->saved;
}

SdlRenderer& SdlPlatform::sdlRenderer() { return *impl_->renderer; }

std::string SdlPlatform::windowTitle() const { return SDL_GetWindowTitle(impl_->window); }

Size SdlPlatform::windowSize() const { return impl_->windowSize(); }

void SdlPlatform::setWindowSize(int width, int height) {
  SDL_SetWindowSize(impl_->window, width, height);
  impl_->syncFrameSize();
}

void SdlPlatform::toggleFullscreen() {
  SDL_SetWindowFullscreen(impl_->window, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  impl_->syncFrameSize();
}

bool SdlPlatform::isFullscreen() const {
  return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlPlatform::isInBackground() const {
  return !Director::instance().lifecycle().isInForeground();
}

bool SdlPlatform::isPaused() const { return impl_->paused; }

}  // namespace engine::sdl
