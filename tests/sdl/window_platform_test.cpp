// The window loop on SDL's offscreen video driver: synthetic SDL events in, the engine's touches,
// back key, lifecycle calls and screenshots out.

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/backends/screenshot.h"
#include "engine/backends/sdl_platform.h"
#include "engine/debug_log.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/layer.h"
#include "engine/picture_cache.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/view.h"
#include "offscreen_fixture.h"

namespace sdl_test {
namespace {

using engine::Director;
using engine::KeyCode;
using engine::Vec2;

// A layer moved off the origin, so that layer coordinates differ from world coordinates.
constexpr Vec2 kLayerOffset{100, 50};

class RecordingLayer : public engine::Layer {
 public:
  std::vector<std::string> log;
  void onKeyPressed(KeyCode code) override { log.push_back("press " + std::to_string(int(code))); }
  void onKeyReleased(KeyCode code) override {
    log.push_back("release " + std::to_string(int(code)));
  }
  void note(const char* what, const engine::Touch& t) {
    const Vec2 p = convertToNodeSpace(t.getLocation());
    log.push_back(std::string(what) + " " + std::to_string(int(std::lround(p.x))) + "," +
                  std::to_string(int(std::lround(p.y))));
  }
};

class TestApp : public engine::Application {
 public:
  std::vector<std::string> calls;
  RecordingLayer* layer = nullptr;

  bool finishLaunching() override {
    Director& d = Director::instance();
    d.view().setViewName("Quillmoor");
    d.view().setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::kExactFit);
    auto scene = engine::Scene::create();
    auto bg = engine::Sprite::create("bg.png");
    bg->setPosition(384, 512);
    scene->addChild(std::move(bg));
    auto recorder = std::make_unique<RecordingLayer>();
    recorder->setPosition(kLayerOffset);
    recorder->setKeyboardEnabled(true);
    layer = scene->addChild(std::move(recorder));
    auto listener = std::make_unique<engine::TouchListener>();
    RecordingLayer* l = layer;
    listener->onTouchBegan = [l](engine::Touch& t) {
      l->note("began", t);
      return true;
    };
    listener->onTouchMoved = [l](engine::Touch& t) { l->note("moved", t); };
    listener->onTouchEnded = [l](engine::Touch& t) { l->note("ended", t); };
    d.dispatcher().addTouchListener(std::move(listener), layer);
    d.runWithScene(std::move(scene));
    return true;
  }
  void enterBackground() override {
    calls.push_back("background");
    Director::instance().stopAnimation();
  }
  void enterForeground() override {
    calls.push_back("foreground");
    Director::instance().startAnimation();
  }
};

class WindowPlatformTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 300;  // neither 3:4 nor the design size: stretched unevenly
  static constexpr int kHeight = 500;

  WindowPlatformTest() {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Director& d = Director::instance();
    d.reset();
    engine::quietLog();
    engine::PictureCache::shared().clear();
    d.setAssetFolder(folder_.path());
    d.setSettingsStore(std::make_unique<engine::SettingsStore>(folder_.path() / "settings.dat"));
    EXPECT_TRUE(engine::sdl::savePng(solidPicture(768, 1024, kGreen), folder_.path() / "bg.png"));
    engine::sdl::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.softwareRenderer = true;
    options.screenshotFolder = folder_.path() / "shots";
    std::string error;
    platform_ = engine::sdl::SdlPlatform::open(options, &error);
    if (platform_ == nullptr) {
      ADD_FAILURE() << error;
      return;
    }
    EXPECT_TRUE(platform_->launch(app_));
  }
  ~WindowPlatformTest() override {
    platform_.reset();
    Director::instance().reset();
    engine::PictureCache::shared().clear();
  }

  // Hands the events to the platform and runs the frame that dispatches them.
  void deliver(const std::vector<SDL_Event>& events) {
    for (SDL_Event e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    platform_->handleEvents();
    platform_->runFrame();
  }
  static SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                               Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  static SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
  }
  static SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  std::vector<std::string>& log() { return app_.layer->log; }

  TempFolder folder_;
  TestApp app_;
  std::unique_ptr<engine::sdl::SdlPlatform> platform_;
};

TEST_F(WindowPlatformTest, LaunchTitlesTheWindowWithTheViewName) {
  ASSERT_TRUE(platform_);
  EXPECT_EQ(platform_->windowTitle(), "Quillmoor");
  EXPECT_EQ(Director::instance().view().getFrameSize(), engine::Size(kWidth, kHeight));
}

TEST_F(WindowPlatformTest, MouseDragReachesTheLayerInItsOwnCoordinates) {
  ASSERT_TRUE(platform_);
  // 300 x 500 pixels show 768 x 1024 units: 2.56 units per pixel across, 2.048 down, y flipped,
  // then the layer's offset of (100, 50) comes off.
  deliver({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT),  // not the touch
           mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),  // echo
           mouseMotion(20, 20),  // no button down: no touch
           mouseButton(SDL_MOUSEBUTTONDOWN, 150, 250), mouseMotion(75, 125),
           mouseButton(SDL_MOUSEBUTTONUP, 225, 375)});
  EXPECT_EQ(log(), (std::vector<std::string>{"began 284,462", "moved 92,718", "ended 476,206"}));

  log().clear();
  platform_->setWindowSize(600, 400);
  deliver({mouseButton(SDL_MOUSEBUTTONDOWN, 300, 200), mouseButton(SDL_MOUSEBUTTONUP, 150, 100)});
  EXPECT_EQ(log(), (std::vector<std::string>{"began 284,462", "ended 92,718"}));
}

TEST_F(WindowPlatformTest, FirstFingerIsTheTouchAndASecondOneIsIgnored) {
  ASSERT_TRUE(platform_);
  deliver({finger(SDL_FINGERDOWN, 0.5f, 0.5f, 7), finger(SDL_FINGERDOWN, 0.1f, 0.1f, 8),
           finger(SDL_FINGERMOTION, 0.9f, 0.9f, 8), finger(SDL_FINGERMOTION, 0.25f, 0.25f, 7),
           finger(SDL_FINGERUP, 0.1f, 0.1f, 8), finger(SDL_FINGERUP, 0.75f, 0.75f, 7)});
  EXPECT_EQ(log(), (std::vector<std::string>{"began 284,462", "moved 92,718", "ended 476,206"}));
}

TEST_F(WindowPlatformTest, EscapeBackspaceAndAcBackAreTheBackKey) {
  ASSERT_TRUE(platform_);
  for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
    log().clear();
    deliver({key(SDL_KEYDOWN, sym), key(SDL_KEYUP, sym)});
    EXPECT_EQ(log(), (std::vector<std::string>{"press 6", "release 6"})) << SDL_GetKeyName(sym);
  }
  log().clear();
  SDL_Event repeat = key(SDL_KEYDOWN, SDLK_ESCAPE);
  repeat.key.repeat = 1;
  deliver({key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYUP, SDLK_a), repeat});
  EXPECT_TRUE(log().empty());
}

TEST_F(WindowPlatformTest, MinimisingOrLosingFocusSendsTheGameToTheBackgroundOnce) {
  ASSERT_TRUE(platform_);
  struct Step {
    Uint8 event;
    std::vector<std::string> calls;  // all calls so far
    bool background;
  };
  const Step steps[] = {
      {SDL_WINDOWEVENT_MINIMIZED, {"background"}, true},
      {SDL_WINDOWEVENT_RESTORED, {"background", "foreground"}, false},
      {SDL_WINDOWEVENT_FOCUS_LOST, {"background", "foreground", "background"}, true},
      {SDL_WINDOWEVENT_MINIMIZED, {"background", "foreground", "background"}, true},
      {SDL_WINDOWEVENT_RESTORED, {"background", "foreground", "background"}, true},  // unfocused
      {SDL_WINDOWEVENT_FOCUS_GAINED,
       {"background", "foreground", "background", "foreground"},
       false},
  };
  for (const Step& step : steps) {
    deliver({window(step.event)});
    EXPECT_EQ(app_.calls, step.calls) << "after window event " << int{step.event};
    EXPECT_EQ(platform_->isInBackground(), step.background);
    EXPECT_EQ(Director::instance().isAnimating(), !step.background);
  }
}

TEST_F(WindowPlatformTest, DeveloperKeysToggleOverlaysAndF12SavesTheWindow) {
  ASSERT_TRUE(platform_);
  Director& d = Director::instance();
  deliver({key(SDL_KEYDOWN, SDLK_F3), key(SDL_KEYDOWN, SDLK_F4)});
  EXPECT_TRUE(d.isDisplayStats());
  EXPECT_TRUE(d.isDebugDrawWorld());
  deliver({key(SDL_KEYDOWN, SDLK_F12)});
  ASSERT_EQ(platform_->savedScreenshots().size(), 1u);
  const auto& file = platform_->savedScreenshots().front();
  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, kWidth);
  EXPECT_EQ(shot->h, kHeight);
  Uint8 r = 0, g = 0, b = 0;
  Uint32 value = 0;
  SDL_memcpy(&value,
             static_cast<Uint8*>(shot->pixels) + kHeight / 2 * shot->pitch +
                 kWidth / 2 * shot->format->BytesPerPixel,
             shot->format->BytesPerPixel);
  SDL_GetRGB(value, shot->format, &r, &g, &b);
  EXPECT_TRUE(near({r, g, b, 255}, kGreen));
  SDL_FreeSurface(shot);
  deliver({key(SDL_KEYDOWN, SDLK_F3), key(SDL_KEYDOWN, SDLK_F4)});
  EXPECT_FALSE(d.isDisplayStats());
  EXPECT_FALSE(d.isDebugDrawWorld());
}

TEST_F(WindowPlatformTest, RunStopsAfterTheGameTimeAskedForWithItsScriptedShots) {
  ASSERT_TRUE(platform_);
  platform_->setShotFrames({3});
  EXPECT_EQ(platform_->run(0.1), 0);
  EXPECT_EQ(Director::instance().getFrameCount(), 6u);
  ASSERT_EQ(platform_->savedScreenshots().size(), 1u);
  EXPECT_EQ(platform_->savedScreenshots().front().filename(), "quillmoor-000003.png");
}

TEST_F(WindowPlatformTest, ClosingTheWindowEndsTheLoopWithTheSettingsFlushed) {
  ASSERT_TRUE(platform_);
  Director::instance().settings().setInt("WhichJarCome", 7);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(platform_->run(), 0);
  engine::SettingsStore reread(folder_.path() / "settings.dat");
  EXPECT_EQ(reread.getInt("WhichJarCome"), 7);
}

}  // namespace
}  // namespace sdl_test
