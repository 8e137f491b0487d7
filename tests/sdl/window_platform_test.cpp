// The window loop on SDL's offscreen video driver: synthetic SDL events in, the engine's touches,
// back key, lifecycle calls and screenshots out.

#include <algorithm>
#include <fstream>
#include <iterator>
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
#include "engine/host.h"
#include "engine/layer.h"
#include "engine/lifecycle.h"
#include "engine/picture_cache.h"
#include "engine/platform_overlay.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/standins/pause_notice.h"
#include "engine/view.h"
#include "engine/window_shape.h"
#include "offscreen_fixture.h"
#include "pinned_libraries.h"

namespace sdl_test {
namespace {

using engine::Director;
using engine::KeyCode;
using engine::Vec2;

// A layer moved off the origin, so that layer coordinates differ from world coordinates.
constexpr Vec2 kLayerOffset{100, 50};

// Turns what the game layer hears into short text lines, so that a test can compare a whole run of
// input with one list. Keys are logged by the number of their KeyCode; touches and scrolls are
// written by the listeners that TestApp::finishLaunching attaches.
class RecordingLayer : public engine::Layer {
 public:
  std::vector<std::string> log;
  void onKeyPressed(KeyCode code) override { log.push_back("press " + std::to_string(int(code))); }
  void onKeyReleased(KeyCode code) override {
    log.push_back("release " + std::to_string(int(code)));
  }
  // Takes the touch's world position into the layer's own space and rounds to whole units. With
  // the layer at (100, 50), a touch at the design centre (384, 512) is logged as "284,462", so a
  // platform that mixed the two spaces would show at once.
  void note(const char* what, const engine::Touch& t) {
    const Vec2 p = convertToNodeSpace(t.getLocation());
    log.push_back(std::string(what) + " " + std::to_string(int(std::lround(p.x))) + "," +
                  std::to_string(int(std::lround(p.y))));
  }
};

// The smallest game the window loop can run: one green background, one recording layer, and a list
// of the lifecycle calls in the order they came. The list is not cleared between steps, so tests
// compare it with all calls so far.
class TestApp : public engine::Application {
 public:
  std::vector<std::string> calls;
  // Not owned: the scene holds the layer, and this pointer is set in finishLaunching. It must not
  // be used before launch or after the scene is gone.
  RecordingLayer* layer = nullptr;

  bool finishLaunching() override {
    Director& d = Director::instance();
    d.view().setViewName("Quillmoor");
    d.view().setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::kExactFit);
    auto scene = engine::Scene::create();
    auto bg = engine::Sprite::create("bg.png");
    // Half of 768 by 1024, so a picture of the design's size covers all of it and any sampled game
    // pixel is green.
    bg->setPosition(384, 512);
    scene->addChild(std::move(bg));
    auto recorder = std::make_unique<RecordingLayer>();
    recorder->setPosition(kLayerOffset);
    recorder->setKeyboardEnabled(true);
    layer = scene->addChild(std::move(recorder));
    auto listener = std::make_unique<engine::TouchListener>();
    // A local copy of the pointer, so the callbacks capture the layer itself and do not reach it
    // through the app.
    RecordingLayer* l = layer;
    listener->onTouchBegan = [l](engine::Touch& t) {
      l->note("began", t);
      return true;
    };
    listener->onTouchMoved = [l](engine::Touch& t) { l->note("moved", t); };
    listener->onTouchEnded = [l](engine::Touch& t) { l->note("ended", t); };
    d.dispatcher().addTouchListener(std::move(listener), layer);
    auto wheel = std::make_unique<engine::ScrollListener>();
    // The scroll callback gets a world position and not a Touch, so it does its own conversion
    // instead of calling note(). The notches are printed by std::to_string with six decimals, as
    // in "0.250000".
    wheel->onScroll = [l](Vec2 world, float notches) {
      const Vec2 p = l->convertToNodeSpace(world);
      l->log.push_back("scroll " + std::to_string(int(std::lround(p.x))) + "," +
                       std::to_string(int(std::lround(p.y))) + " " + std::to_string(notches));
      return true;
    };
    d.dispatcher().addScrollListener(std::move(wheel), layer);
    // The scene is moved away here, so children and listeners are attached before this line;
    // afterwards the layer is reached through the saved pointer.
    d.runWithScene(std::move(scene));
    return true;
  }
  // Records the call and also stops the animation, since the lifecycle tests expect isAnimating()
  // to be false while the window is in the background. enterForeground is its mirror.
  void enterBackground() override {
    calls.push_back("background");
    Director::instance().stopAnimation();
  }
  void enterForeground() override {
    calls.push_back("foreground");
    Director::instance().startAnimation();
  }
};

// Starts a fresh window, host and game for each test. The Director and the picture cache are
// shared by the whole process, so both are cleared on the way in and on the way out; otherwise one
// test's scene or pictures could reach the next.
class WindowPlatformTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 300;  // not the game's shape: shown between bars
  static constexpr int kHeight = 500;

  // The order matters: the video driver is chosen before SDL opens a window, and the asset folder
  // and bg.png are in place before launch, because finishLaunching loads the picture by its bare
  // name.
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
    options.pauseOverlay = &pauseNotice_;
    auto opened = engine::sdl::SdlPlatform::open(options);
    if (!opened) {
      // A constructor cannot use a fatal assertion, so a failed open is reported here and
      // platform_ stays null. That is why the tests begin with ASSERT_TRUE(platform_), before
      // anything touches the host or the log.
      ADD_FAILURE() << opened.error();
      return;
    }
    platform_ = std::move(*opened);
    host_ = std::make_unique<engine::Host>(*platform_);
    EXPECT_TRUE(host_->launch(app_));
    sdl_test::pinLoadedLibraries();
  }
  ~WindowPlatformTest() override {
    // The host was built on a reference to the platform, so it goes first. This body runs before
    // the members are destroyed, so app_ and pauseNotice_ still exist while both are torn down.
    host_.reset();
    platform_.reset();
    Director::instance().reset();
    engine::PictureCache::shared().clear();
  }

  // Hands the events to the platform and runs the frame that dispatches them.
  void deliver(const std::vector<SDL_Event>& events) {
    // The loop copies each event because SDL_PushEvent takes a non-const pointer. It returns 1
    // when the event was queued, 0 when a filter dropped it and a negative number on error. A
    // failed assertion leaves this helper, not the calling test.
    for (SDL_Event e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    platform_->handleEvents(*host_);
    // One frame per call, however many events were given; an empty list simply gives the loop one
    // more turn.
    host_->runFrame();
  }
  // Positions are window pixels counted from the top left, bars included, not design units.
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
  // The button state in the event is not filled in, so a motion counts as a drag only through the
  // button press delivered before it.
  static SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  // x and y are fractions of the window from 0 to 1, with y growing downwards, and id tells one
  // finger from another across down, motion and up.
  static SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  // Only the key symbol is given; repeat stays 0, which marks a fresh press. The auto-repeat case
  // sets that field itself.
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
  // Reaches through app_.layer, so it needs a launched game. It returns a reference, which lets a
  // test clear the log between cases.
  std::vector<std::string>& log() { return app_.layer->log; }

  // Members are destroyed in reverse order, so the folder, the app and the notice outlast the
  // platform and the host that use them.
  TempFolder folder_;
  TestApp app_;
  engine::standins::PauseNotice pauseNotice_;  // outlives the platform
  std::unique_ptr<engine::sdl::SdlPlatform> platform_;
  std::unique_ptr<engine::Host> host_;  // runs the game on platform_
};

// The name is set in finishLaunching, after the window has been opened, so it has to be carried
// over to a window that already exists.
TEST_F(WindowPlatformTest, LaunchTitlesTheWindowWithTheViewName) {
  ASSERT_TRUE(platform_);
  EXPECT_EQ(platform_->windowTitle(), "Quillmoor");
}

// A window of any shape shows the game at its own shape, centred between bars; the game's frame
// is that area, and the mouse and fingers reach the game through it.
struct LetterboxCase {
  int width;
  int height;
  SDL_Rect area;  // where the game is shown, in window pixels
};

// The bars share what is left over: (1200 - 304) / 2 = 448 on either side, while (960 - 615) / 2 =
// 172.5 gives 172 above and 173 below. The area is narrower than the 768 by 1024 design, and exact
// fit stretches to it, so x and y have different scales.
const LetterboxCase kLetterboxCases[] = {
    {1200, 520, {448, 0, 304, 520}},  // wide: bars left and right
    {360, 960, {0, 172, 360, 615}},   // tall: bars above and below
    {540, 924, {0, 0, 540, 924}},     // the default window is the game's shape
};

// The layer's coordinates (the layer sits at kLayerOffset) that window pixel (x, y) stands for.
std::string layerPoint(const char* what, const SDL_Rect& area, double x, double y) {
  // Undoes the area's offset and scale on each axis, and turns y over because window pixels count
  // down while design units count up. In a 540 by 924 window without bars, pixel (270, 462) gives
  // 270 * 768 / 540 = 384 and 1024 - 512 = 512, and the layer's offset then makes it "284,462".
  const double designX = (x - area.x) * 768.0 / area.w;
  const double designY = 1024.0 - (y - area.y) * 1024.0 / area.h;
  return std::string(what) + " " + std::to_string(std::lround(designX - kLayerOffset.x)) + "," +
         std::to_string(std::lround(designY - kLayerOffset.y));
}

TEST_F(WindowPlatformTest, AnyWindowShowsTheGameAtItsShapeAndMapsTouchesThroughTheBars) {
  ASSERT_TRUE(platform_);
  for (const LetterboxCase& c : kLetterboxCases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    platform_->setWindowSize(c.width, c.height);
    log().clear();
    const SDL_Rect& a = c.area;
    EXPECT_EQ(Director::instance().view().getFrameSize(),
              engine::Size(static_cast<float>(a.w), static_cast<float>(a.h)));

    const int midX = a.x + a.w / 2;
    const int midY = a.y + a.h / 2;
    // False for the 540 by 924 window, which has no bar to press or to sample.
    const bool bars = a.w < c.width || a.h < c.height;
    // A press on a bar is not the game's; a drag that strays onto one stays on the edge.
    if (bars)
      deliver({mouseButton(SDL_MOUSEBUTTONDOWN, 2, 2), mouseButton(SDL_MOUSEBUTTONUP, 2, 2)});
    // The release is at the window's last pixel, which lies on a bar in the first two windows. A
    // bar press that got through would add lines, and the exact comparison of three entries below
    // would fail.
    deliver({mouseButton(SDL_MOUSEBUTTONDOWN, midX, midY), mouseMotion(a.x + 10, a.y + 20),
             mouseButton(SDL_MOUSEBUTTONUP, c.width - 1, c.height - 1)});
    // The clamped end of the drag. In the wide window x is min(1199, 752) = 752, the area's right
    // edge, and y is min(519, 520) = 519, giving "ended 668,-48". Without bars the window's own
    // last pixel is the limit.
    const double endX = std::min(c.width - 1, a.x + a.w);
    const double endY = std::min(c.height - 1, a.y + a.h);
    EXPECT_EQ(log(), (std::vector<std::string>{layerPoint("began", a, midX, midY),
                                               layerPoint("moved", a, a.x + 10, a.y + 20),
                                               layerPoint("ended", a, endX, endY)}));

    // Fingers give fractions of the whole window.
    log().clear();
    // A point a quarter across and three quarters down the area, restated as a fraction of the
    // window. In the wide window that is (448 + 76) / 1200, about 0.437, and not 0.25; in all
    // three windows the layer should hear "92,206".
    const double fx = (a.x + 0.25 * a.w) / c.width;
    const double fy = (a.y + 0.75 * a.h) / c.height;
    deliver({finger(SDL_FINGERDOWN, static_cast<float>(fx), static_cast<float>(fy), 7),
             finger(SDL_FINGERUP, static_cast<float>(fx), static_cast<float>(fy), 7)});
    EXPECT_EQ(log(),
              (std::vector<std::string>{layerPoint("began", a, fx * c.width, fy * c.height),
                                        layerPoint("ended", a, fx * c.width, fy * c.height)}));

    // The game's green fills its area; the bars show the letterbox colour.
    engine::Picture frame;
    // The capture is asked for before the frame is drawn, and the callback copies the picture into
    // a local, so it has to run while that local is alive. The size checks below also show that
    // the picture covers the bars and not just the game.
    platform_->sdlRenderer().captureNextFrame([&frame](const engine::Picture& p) { frame = p; });
    Director::instance().drawFrame();
    ASSERT_EQ(frame.width, c.width);
    ASSERT_EQ(frame.height, c.height);
    // Rows run from the top with four bytes a pixel, so (1, 1) in a 1200-wide picture starts at
    // byte 4804. Alpha is replaced by 255, leaving only the colour to compare.
    auto at = [&frame](int x, int y) {
      const std::uint8_t* px = &frame.rgba[(static_cast<std::size_t>(y) * frame.width + x) * 4];
      return engine::Color4B{px[0], px[1], px[2], 255};
    };
    // Sampled one pixel inside the area's corners, so rounding at the very edge does not decide
    // the result.
    EXPECT_TRUE(near(at(a.x + 1, a.y + 1), kGreen)) << at(a.x + 1, a.y + 1);
    EXPECT_TRUE(near(at(a.x + a.w - 2, a.y + a.h - 2), kGreen));
    if (bars) {
      EXPECT_TRUE(near(at(0, 0), engine::kLetterboxColor)) << at(0, 0);
      EXPECT_TRUE(near(at(c.width - 1, c.height - 1), engine::kLetterboxColor));
    }
  }
}

// Two fingers are interleaved in one delivery. Finger 8 moves and lifts while finger 7 is still
// down, and neither may move or end the touch. Finger 7's move to (0.25, 0.25) is design (192,
// 768), hence "92,718" in the layer.
TEST_F(WindowPlatformTest, FirstFingerIsTheTouchAndASecondOneIsIgnored) {
  ASSERT_TRUE(platform_);
  platform_->setWindowSize(540, 924);
  deliver({finger(SDL_FINGERDOWN, 0.5f, 0.5f, 7), finger(SDL_FINGERDOWN, 0.1f, 0.1f, 8),
           finger(SDL_FINGERMOTION, 0.9f, 0.9f, 8), finger(SDL_FINGERMOTION, 0.25f, 0.25f, 7),
           finger(SDL_FINGERUP, 0.1f, 0.1f, 8), finger(SDL_FINGERUP, 0.75f, 0.75f, 7)});
  EXPECT_EQ(log(), (std::vector<std::string>{"began 284,462", "moved 92,718", "ended 476,206"}));
}

TEST_F(WindowPlatformTest, TheWheelAndATouchpadScrollWhereThePointerIs) {
  ASSERT_TRUE(platform_);
  platform_->setWindowSize(540, 924);
  auto wheel = [](int x, int y, float notches, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    // The whole-number field loses fractions: 0.25 becomes 0 here and survives only in preciseY.
    // The expected "0.250000" therefore holds only if the platform reads the precise value.
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseY = notches;
    e.wheel.direction = direction;
    return e;
  };
  // The pointer's place travels in the wheel event itself, as no motion is sent first. A flipped
  // direction reverses the sign, so 2 is expected as -2.
  deliver(
      {wheel(270, 462, -1), wheel(270, 462, 0.25f), wheel(270, 462, 2, SDL_MOUSEWHEEL_FLIPPED)});
  EXPECT_EQ(log(), (std::vector<std::string>{"scroll 284,462 -1.000000", "scroll 284,462 0.250000",
                                             "scroll 284,462 -2.000000"}));
  // Paused, the wheel is nobody's.
  log().clear();
  // Both events are in one delivery, so the pause must already hold for the wheel event queued
  // right behind it.
  deliver({window(SDL_WINDOWEVENT_FOCUS_LOST), wheel(270, 462, 1)});
  deliver({mouseButton(SDL_MOUSEBUTTONDOWN, 270, 462), mouseButton(SDL_MOUSEBUTTONUP, 270, 462)});
  // One more turn after the click that resumes, so a scroll kept back during the pause would have
  // shown up in the log.
  deliver({});
  EXPECT_TRUE(log().empty());
}

TEST_F(WindowPlatformTest, EscapeBackspaceAndAcBackAreTheBackKey) {
  ASSERT_TRUE(platform_);
  // Three different keys have to arrive as the same key code, 6, with a press and a release.
  for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
    log().clear();
    deliver({key(SDL_KEYDOWN, sym), key(SDL_KEYUP, sym)});
    EXPECT_EQ(log(), (std::vector<std::string>{"press 6", "release 6"})) << SDL_GetKeyName(sym);
  }
  log().clear();
  // A held key sends further key-down events with repeat set; these must not count as new presses.
  // The letter key checks that an unmapped key is dropped.
  SDL_Event repeat = key(SDL_KEYDOWN, SDLK_ESCAPE);
  repeat.key.repeat = 1;
  deliver({key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYUP, SDLK_a), repeat});
  EXPECT_TRUE(log().empty());
}

// Two ways out of the foreground with different ways back: minimising alone ends with the restore,
// while losing focus also pauses and needs a click. Once paused, minimising and restoring add no
// further lifecycle calls.
TEST_F(WindowPlatformTest, MinimisingOrLosingFocusSendsTheGameToTheBackgroundOnce) {
  ASSERT_TRUE(platform_);
  const SDL_Event click[] = {mouseButton(SDL_MOUSEBUTTONDOWN, 150, 250),
                             mouseButton(SDL_MOUSEBUTTONUP, 150, 250)};
  struct Step {
    std::vector<SDL_Event> events;
    std::vector<std::string> calls;  // all calls so far
    bool background;
    bool paused;
  };
  const Step steps[] = {
      {{window(SDL_WINDOWEVENT_MINIMIZED)}, {"background"}, true, false},
      {{window(SDL_WINDOWEVENT_RESTORED)}, {"background", "foreground"}, false, false},
      {{window(SDL_WINDOWEVENT_FOCUS_LOST)},
       {"background", "foreground", "background"},
       true,
       true},
      {{window(SDL_WINDOWEVENT_MINIMIZED)}, {"background", "foreground", "background"}, true, true},
      {{window(SDL_WINDOWEVENT_RESTORED)}, {"background", "foreground", "background"}, true, true},
      // Back in focus, the game still waits for the player's click.
      {{window(SDL_WINDOWEVENT_FOCUS_GAINED)},
       {"background", "foreground", "background"},
       true,
       true},
      {{click[0], click[1]},
       {"background", "foreground", "background", "foreground"},
       false,
       false},
  };
  for (const Step& step : steps) {
    deliver(step.events);
    // Works because step is a reference into the array; a copy would have an address of its own
    // and give a meaningless index.
    const std::size_t index = static_cast<std::size_t>(&step - steps);
    EXPECT_EQ(app_.calls, step.calls) << "after step " << index;
    EXPECT_EQ(platform_->isInBackground(), step.background) << "after step " << index;
    EXPECT_EQ(platform_->isPaused(), step.paused) << "after step " << index;
    EXPECT_EQ(Director::instance().isAnimating(), !step.background) << "after step " << index;
  }
  EXPECT_TRUE(log().empty()) << "the click that goes on is not the game's";
}

// A full-screen platform screen (a rewarded video) stops the game under it, but it goes on
// playing in the window loop until the player closes it.
TEST_F(WindowPlatformTest, APlatformScreenOverTheStoppedGameGoesOnPlaying) {
  ASSERT_TRUE(platform_);
  // Stays active for the whole test and adds up the time it is given, which is how the test sees
  // that updates still reach it.
  struct Screen : engine::PlatformOverlay {
    double played = 0;
    bool isActive() const override { return true; }
    void update(float dt) override { played += dt; }
    void draw(engine::Renderer&, engine::Size) override {}
  } screen;
  Director& d = Director::instance();
  d.addOverlay(&screen);
  d.lifecycle().setHidden(engine::HiddenBy::kPlatformScreen, true);
  ASSERT_FALSE(d.isAnimating());
  // Taken after the game has been stopped, so any frame the game itself runs below would change
  // the count.
  const std::uint64_t gameFrames = d.getFrameCount();
  // 30 turns of 1/60 second make 0.5 seconds; the tolerance of 0.05 is three turns.
  for (int turn = 0; turn < 30; ++turn) ASSERT_TRUE(host_->advance(1.0 / 60.0));
  EXPECT_NEAR(screen.played, 0.5, 0.05);
  EXPECT_EQ(d.getFrameCount(), gameFrames) << "the game stands still under the screen";
  // The game is shown again and the overlay taken off before the test ends, because the Director
  // outlives this local object and holds its address.
  d.lifecycle().setHidden(engine::HiddenBy::kPlatformScreen, false);
  d.removeOverlay(&screen);
}

// A phone lifts the finger of a game sent to the background; the window does the same, so a
// pour under way drops (and is judged) as soon as the game runs again.
TEST_F(WindowPlatformTest, ADragInterruptedByTheWindowEndsAsALiftWhenTheGameRunsAgain) {
  ASSERT_TRUE(platform_);
  const SDL_Event click[] = {mouseButton(SDL_MOUSEBUTTONDOWN, 150, 250),
                             mouseButton(SDL_MOUSEBUTTONUP, 150, 250)};
  struct Case {
    const char* away;
    // Coming back from lost focus needs the resuming click as well; a restored window needs
    // nothing more.
    std::vector<SDL_Event> leave, comeBack;
  };
  const Case cases[] = {
      {"focus lost",
       {window(SDL_WINDOWEVENT_FOCUS_LOST)},
       {window(SDL_WINDOWEVENT_FOCUS_GAINED), click[0], click[1]}},
      // A browser tab that is hidden comes this way.
      {"minimised", {window(SDL_WINDOWEVENT_MINIMIZED)}, {window(SDL_WINDOWEVENT_RESTORED)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    log().clear();
    deliver({mouseButton(SDL_MOUSEBUTTONDOWN, 120, 200), mouseMotion(140, 220)});
    ASSERT_EQ(log().size(), 2u);
    // The text after "moved " is where the drag was last seen. The lift has to be reported at that
    // place, not where the resuming click falls.
    const std::string at = log()[1].substr(std::string("moved ").size());
    deliver(c.leave);
    // Frames run while the game is away, to show that the lift is held until it returns and not
    // delivered early.
    for (int frame = 0; frame < 5; ++frame) host_->runFrame();
    EXPECT_EQ(log().size(), 2u) << "the stopped game hears nothing";
    deliver(c.comeBack);
    // "began " is six characters long, so substr(6) leaves the coordinates. The list has three
    // entries, so the resuming click must not appear as a touch of its own.
    EXPECT_EQ(log(), (std::vector<std::string>{"began " + log()[0].substr(6), "moved " + at,
                                               "ended " + at}));
    // The held button's own release, late, is nobody's.
    deliver({mouseButton(SDL_MOUSEBUTTONUP, 140, 220)});
    EXPECT_EQ(log().size(), 3u);
  }
}

TEST_F(WindowPlatformTest, LosingTheFocusShowsAPauseNoticeUntilAClick) {
  ASSERT_TRUE(platform_);
  // The click that activates the window reaches it (SDL would drop it), so that one click on
  // the notice goes on.
  EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, SDL_FALSE));
  platform_->setWindowSize(540, 924);
  // The window's pixel showing design point (x, y).
  auto shown = [this](float x, float y) {
    engine::Picture frame;
    platform_->sdlRenderer().captureNextFrame([&frame](const engine::Picture& p) { frame = p; });
    Director::instance().drawFrame();
    const int px = static_cast<int>(x / 768 * 540);
    const int py = static_cast<int>((1024 - y) / 1024 * 924);
    const std::uint8_t* p = &frame.rgba[(static_cast<std::size_t>(py) * frame.width + px) * 4];
    return engine::Color4B{p[0], p[1], p[2], 255};
  };
  const engine::Vec2 onPanel{150, 512};  // inside the notice's panel, left of its words
  const engine::Vec2 aside{40, 950};     // the game, outside the panel
  // The same point is green before the pause, so the cream colour found later must come from the
  // notice.
  ASSERT_TRUE(near(shown(onPanel.x, onPanel.y), kGreen));

  deliver({window(SDL_WINDOWEVENT_FOCUS_LOST)});
  const engine::Color4B panel = shown(onPanel.x, onPanel.y);
  EXPECT_GT(panel.r, 200) << panel << ": the cream panel";
  EXPECT_GT(panel.b, 150) << panel;
  const engine::Color4B dimmed = shown(aside.x, aside.y);
  EXPECT_LT(dimmed.g, 150) << dimmed << ": the game dimmed under the notice";

  deliver({window(SDL_WINDOWEVENT_FOCUS_GAINED)});
  // Regaining focus is not enough; the panel has to be there still.
  EXPECT_GT(shown(onPanel.x, onPanel.y).r, 200) << "the notice waits for a click";
  deliver({mouseButton(SDL_MOUSEBUTTONDOWN, 270, 462), mouseButton(SDL_MOUSEBUTTONUP, 270, 462)});
  EXPECT_TRUE(near(shown(onPanel.x, onPanel.y), kGreen));
  EXPECT_TRUE(near(shown(aside.x, aside.y), kGreen));
}

TEST_F(WindowPlatformTest, AClickOrEscapeMadeOnThePauseNoticeGoesOnAndIsNotTheGames) {
  ASSERT_TRUE(platform_);
  struct Case {
    const char* what;
    std::vector<SDL_Event> input;
    // Whether this input ends the pause. The platform's paused and background states are both
    // expected to be its opposite.
    bool goesOn;
  };
  const Case cases[] = {
      {"click",
       {mouseButton(SDL_MOUSEBUTTONDOWN, 150, 250), mouseButton(SDL_MOUSEBUTTONUP, 150, 250)},
       true},
      {"Escape", {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE)}, true},
      // Released only: pressed before the pause, so not meant for the notice.
      {"Escape released", {key(SDL_KEYUP, SDLK_ESCAPE)}, false},
      {"button released", {mouseButton(SDL_MOUSEBUTTONUP, 150, 250)}, false},
      {"another key", {key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYUP, SDLK_a)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Focus is lost and regained before the input, so each case meets a focused window that is
    // still paused, and the result depends on the input alone.
    deliver({window(SDL_WINDOWEVENT_FOCUS_LOST)});
    deliver({window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    deliver(c.input);
    EXPECT_EQ(platform_->isPaused(), !c.goesOn);
    EXPECT_EQ(platform_->isInBackground(), !c.goesOn);
    // What is left paused goes on by a click, for the next case.
    if (!c.goesOn)
      deliver(
          {mouseButton(SDL_MOUSEBUTTONDOWN, 150, 250), mouseButton(SDL_MOUSEBUTTONUP, 150, 250)});
    // Fatal, because a case that left the game paused would spoil the start of the next one.
    ASSERT_FALSE(platform_->isPaused());
  }
  // The log is not cleared between cases, so this covers all the inputs and the clean-up clicks as
  // well.
  EXPECT_EQ(log(), std::vector<std::string>{}) << "neither the click nor Escape reached the game";
}

TEST_F(WindowPlatformTest, DeveloperKeysToggleOverlaysAndF12SavesTheWindow) {
  ASSERT_TRUE(platform_);
  Director& d = Director::instance();
  // Key-down events alone do the toggling; the same pair at the end of the test turns both
  // overlays off again.
  deliver({key(SDL_KEYDOWN, SDLK_F3), key(SDL_KEYDOWN, SDLK_F4)});
  EXPECT_TRUE(d.isDisplayStats());
  EXPECT_TRUE(d.isDebugDrawWorld());
  deliver({key(SDL_KEYDOWN, SDLK_F12)});
  // The frame run inside deliver() is enough for the shot to be on disk and listed.
  ASSERT_EQ(platform_->savedScreenshots().size(), 1u);
  const auto& file = platform_->savedScreenshots().front();
  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  // The shot has the window's size, so the bars are part of it.
  EXPECT_EQ(shot->w, kWidth);
  EXPECT_EQ(shot->h, kHeight);
  Uint8 r = 0, g = 0, b = 0;
  Uint32 value = 0;
  // Copies the centre pixel by the surface's own pixel size, since a loaded PNG may have three or
  // four bytes a pixel; value starts at 0 because three bytes leave part of it unset. Rows are
  // stepped by pitch, which may be larger than width times pixel size.
  SDL_memcpy(&value,
             static_cast<Uint8*>(shot->pixels) + kHeight / 2 * shot->pitch +
                 kWidth / 2 * shot->format->BytesPerPixel,
             shot->format->BytesPerPixel);
  SDL_GetRGB(value, shot->format, &r, &g, &b);
  EXPECT_TRUE(near({r, g, b, 255}, kGreen));
  // IMG_Load hands the surface to the caller, so the test frees it.
  SDL_FreeSurface(shot);
  deliver({key(SDL_KEYDOWN, SDLK_F3), key(SDL_KEYDOWN, SDLK_F4)});
  EXPECT_FALSE(d.isDisplayStats());
  EXPECT_FALSE(d.isDebugDrawWorld());
}

// A paused game's frame number stands still, so two presses of F12 are two shots of one frame;
// neither they nor a shot of an earlier run under that name are written over.
TEST_F(WindowPlatformTest, F12WhilePausedNeverWritesOverAShot) {
  ASSERT_TRUE(platform_);
  deliver({window(SDL_WINDOWEVENT_FOCUS_LOST)});
  ASSERT_TRUE(platform_->isPaused());
  // The name is built from the frame count, which stands still during the pause, so this is the
  // very name the next shot would take. Writing a file there first forces a clash.
  const auto earlier =
      engine::sdl::screenshotPath(folder_.path() / "shots", Director::instance().getFrameCount());
  // An ofstream does not create missing folders, so without this the earlier shot might not be
  // written at all.
  std::filesystem::create_directories(earlier.parent_path());
  { std::ofstream(earlier) << "a shot of an earlier run"; }

  // Both presses come in one delivery, so they share a frame number and still have to end up as
  // two files.
  deliver({key(SDL_KEYDOWN, SDLK_F12), key(SDL_KEYDOWN, SDLK_F12)});
  const auto& shots = platform_->savedScreenshots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_NE(shots[0], shots[1]);
  for (const auto& file : shots) {
    SCOPED_TRACE(file.string());
    EXPECT_NE(file, earlier);
    // Loading each file shows that it is a whole picture and not just a reserved name.
    SDL_Surface* shot = IMG_Load(file.c_str());
    EXPECT_NE(shot, nullptr) << IMG_GetError();
    SDL_FreeSurface(shot);
  }
  std::ifstream kept(earlier);
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(kept), {}) == "a shot of an earlier run")
      << "the earlier shot was written over";
}

TEST_F(WindowPlatformTest, RunStopsAfterTheGameTimeAskedForWithItsScriptedShots) {
  ASSERT_TRUE(platform_);
  host_->scheduleShots({3});
  // 0.1 seconds of game time comes to 6 frames, at 60 a second, which is the count checked next.
  // The shot asked for at frame 3 is named after the view in lower case with the frame number
  // padded to six digits.
  host_->play({engine::Host::shotFrames({0.1}).front(), {}});
  EXPECT_EQ(Director::instance().getFrameCount(), 6u);
  ASSERT_EQ(platform_->savedScreenshots().size(), 1u);
  EXPECT_EQ(platform_->savedScreenshots().front().filename(), "quillmoor-000003.png");
}

TEST_F(WindowPlatformTest, ClosingTheWindowEndsTheLoopWithTheSettingsFlushed) {
  ASSERT_TRUE(platform_);
  Director::instance().settings().setInt("WhichJarCome", 7);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // Queued before play() is called without a frame limit, so the loop finds it and returns.
  SDL_PushEvent(&quit);
  host_->play();
  // A second store opened on the same file while the Director's own is still alive, so the 7 can
  // only have come from disk.
  engine::SettingsStore reread(folder_.path() / "settings.dat");
  EXPECT_EQ(reread.getInt("WhichJarCome"), 7);
}

}  // namespace
}  // namespace sdl_test
