// Launch through the start hook: the first-launch defaults, the plug-in calls, the view, the
// device flags, the music, the first scene, and the moves to the background and back.

#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <unistd.h>
#include <variant>

#include <gtest/gtest.h>

#include "app/GameGlobals.h"
#include "engine/debug_log.h"
#include "engine/director.h"
#include "engine/recording_audio_engine.h"
#include "engine/settings_store.h"
#include "engine/view.h"
#include "screens/Main_Screen.h"
#include "screens/Splace_Screen.h"
#include "shell/GameApp.h"
#include "shell/StartHook.h"
#include "shell_fixture.h"

namespace {

using engine::Director;
using shell_test::ShellTest;

// Each test starts the game through startQuillmoor() on a harness that has not launched it, then
// compares what the launch left behind: saved settings, recorded plug-in calls, director state and
// audio. The options helper turns off the harness's own design resolution, and can name a data
// folder so that two harnesses in a row share one install. Saved values are checked through a
// second store opened on the settings file, so a value that was set but not flushed does not
// count. Tests of later app events keep the returned application, while the others let it go
// straight after the launch.
engine::testing::HarnessOptions unlaunched(engine::Size window = {768, 1024},
                                           std::filesystem::path dataDir = {}) {
  engine::testing::HarnessOptions o;
  o.window = window;
  o.designResolution = false;  // the launch sets it
  o.dataDir = std::move(dataDir);
  return o;
}

// launch() hands over ownership of the application, so a test that ignores the result destroys it
// at once and then looks only at the director, the harness and the recorders. The context
// attributes are set before finishLaunching(), and a failed launch is recorded without stopping
// the test.
class LaunchTest : public ShellTest {
 protected:
  LaunchTest() : ShellTest(unlaunched()) {}
  std::unique_ptr<engine::Application> launch() {
    auto app = startQuillmoor();
    engine::DrawingContextAttributes attributes;
    app->setDrawingContextAttributes(attributes);
    EXPECT_TRUE(app->finishLaunching());
    return app;
  }
};

// A folder that outlives one harness, for a second launch on the same install.
class InstallFolder {
 public:
  // The process id and test name keep parallel runs and different tests apart. current_test_info()
  // is null outside a running test, so build this inside a test body. Cases looped in one test get
  // the same path, and it is the destructor's removal that gives each an empty folder.
  InstallFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("quillmoor-install-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(path_);
  }
  // The error_code overload reports a failed removal without throwing, which matters in a
  // destructor.
  ~InstallFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST_F(LaunchTest, FreshInstallWritesExactlyTheSevenKeysAndFlushesThem) {
  launch();
  // Read back from the file: each write was flushed.
  const engine::SettingsStore onDisk(h.settings().file());
  // The whole list is compared, so an extra key fails just as a missing one does.
  EXPECT_EQ(onDisk.keys(),
            (std::vector<std::string>{"BestScore", "FirstIndication", "FirstOpenShop", "FishUnlock",
                                      "PG_FirstTimeLaunch", "WhichFishSelected", "WhichJarCome"}));
  EXPECT_TRUE(onDisk.getBool("PG_FirstTimeLaunch"));
  // The fallbacks here differ from the expected values (-1 against 1 or 0, true against false), so
  // a key missing from the file cannot pass.
  EXPECT_EQ(onDisk.getInt("WhichJarCome", -1), 1);
  EXPECT_EQ(onDisk.getInt("BestScore", -1), 0);
  EXPECT_EQ(onDisk.getInt("FishUnlock", -1), 0);
  EXPECT_FALSE(onDisk.getBool("FirstOpenShop", true));
  EXPECT_FALSE(onDisk.getBool("FirstIndication", true));
  EXPECT_EQ(onDisk.getInt("WhichFishSelected", -1), 1);
}

TEST(LaunchAgain, SecondLaunchChangesNoSavedValue) {
  // Declared before both harnesses, so the folder is removed only after they are gone.
  InstallFolder install;
  {
    // The inner scope ends the first harness before the second opens the same folder.
    engine::testing::Harness first(unlaunched({768, 1024}, install.path()));
    startQuillmoor()->finishLaunching();
    // The player got on: progress that a relaunch must keep.
    first.settings().setInt("WhichJarCome", 7);
    // The changed values all differ from the first-launch ones (7 against 1, 41 against 0, true
    // against false, 12 against 1), so a relaunch that wrote the defaults again would show.
    first.settings().setInt("BestScore", 41);
    first.settings().setBool("FirstIndication", true);
    first.settings().setInt("WhichFishSelected", 12);
    first.settings().flush();
  }
  engine::testing::Harness second(unlaunched({768, 1024}, install.path()));
  startQuillmoor()->finishLaunching();
  const engine::SettingsStore onDisk(second.settings().file());
  EXPECT_EQ(onDisk.keys().size(), 7u);
  EXPECT_EQ(onDisk.getInt("WhichJarCome"), 7);
  EXPECT_EQ(onDisk.getInt("BestScore"), 41);
  EXPECT_TRUE(onDisk.getBool("FirstIndication"));
  EXPECT_EQ(onDisk.getInt("WhichFishSelected"), 12);
}

// A store that lacks some first-launch keys, with or without a usable flag: the flag lost,
// written with another type, a first launch killed before its last write, or one of an older
// build that wrote the flag first and was killed right after. The launch fills in what is
// missing and keeps every value that is there.
TEST(LaunchAgain, MissingFirstLaunchKeysAreWrittenAndEveryValueThereIsKept) {
  using Value = engine::SettingsStore::Value;
  using Entries = std::map<std::string, Value>;
  // No value here equals its default, so an overwrite is visible. Fishopen_5 is not a first-launch
  // key and checks that unrelated entries survive too.
  const Entries progress = {{"WhichJarCome", 7},       {"BestScore", 41},
                            {"FishUnlock", 3},         {"FirstOpenShop", true},
                            {"FirstIndication", true}, {"WhichFishSelected", 12},
                            {"Fishopen_5", true}};
  const Entries defaults = {{"WhichJarCome", 1},         {"BestScore", 0},
                            {"FishUnlock", 0},           {"FirstOpenShop", false},
                            {"FirstIndication", false},  {"WhichFishSelected", 1},
                            {"PG_FirstTimeLaunch", true}};
  const struct {
    const char* name;
    Entries saved;
  } cases[] = {
      {"flag missing", progress},
      {"flag saved as an int",
       [&] {
         Entries e = progress;
         e["PG_FirstTimeLaunch"] = 1;
         return e;
       }()},
      {"flag saved as text",
       [&] {
         // The std::string is spelled out because older variant conversion rules can turn a bare
         // literal into a bool.
         Entries e = progress;
         e["PG_FirstTimeLaunch"] = std::string("true");
         return e;
       }()},
      {"first launch killed after two keys", {{"WhichJarCome", 1}, {"BestScore", 0}}},
      {"an older build's first launch killed after the flag", {{"PG_FirstTimeLaunch", true}}},
      {"the flag with part of the progress",
       {{"PG_FirstTimeLaunch", true}, {"WhichJarCome", 7}, {"FirstIndication", true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InstallFolder install;
    {
      // The file name has to match the one the harness opens in its data folder, or the launch
      // would not see the saved entries.
      engine::SettingsStore before(install.path() / "settings.dat");
      for (const auto& [key, value] : c.saved) {
        // The type held by the variant picks the setter, so the flag really is stored as an int or
        // as text in those cases. The key is captured by name because a structured binding cannot
        // be captured implicitly before C++20.
        std::visit(
            [&, &key = key](const auto& v) {
              using T = std::decay_t<decltype(v)>;
              if constexpr (std::is_same_v<T, bool>) before.setBool(key, v);
              if constexpr (std::is_same_v<T, int>) before.setInt(key, v);
              if constexpr (std::is_same_v<T, std::string>) before.setString(key, v);
            },
            value);
      }
      // Stops the test if the starting state never reached the disk, since the launch would then
      // be judged on the wrong store.
      ASSERT_TRUE(before.flush());
    }
    engine::testing::Harness h(unlaunched({768, 1024}, install.path()));
    startQuillmoor()->finishLaunching();
    const engine::SettingsStore onDisk(h.settings().file());
    Entries expected = c.saved;
    // try_emplace leaves existing keys alone, so saved values win. In the last case 7 and true
    // stay, and the defaults add BestScore 0, FishUnlock 0, FirstOpenShop false and
    // WhichFishSelected 1.
    for (const auto& [key, value] : defaults) expected.try_emplace(key, value);
    // Replaces a flag saved as an int or as text, since the launch must leave a bool. It also
    // removes the only string from the map, so std::get<int> below cannot throw.
    expected["PG_FirstTimeLaunch"] = true;
    for (const auto& [key, value] : expected) {
      SCOPED_TRACE(key);
      if (const bool* b = std::get_if<bool>(&value)) {
        // The fallback is the opposite of the expected value, so a missing key or one that reads
        // as the fallback fails.
        EXPECT_EQ(onDisk.getBool(key, !*b), *b);
      } else {
        EXPECT_EQ(onDisk.getInt(key, -1), std::get<int>(value));
      }
    }
    // Catches stray keys. The full progress has 7 entries and the flag makes 8, while a case
    // without Fishopen_5 ends with 7.
    EXPECT_EQ(onDisk.keys().size(), expected.size());
  }
}

TEST_F(LaunchTest, StartsThePlugInsWithTheGivenValues) {
  launch();
  const auto calls = ads.calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].kind, engine::AdsCallKind::kInit);
  EXPECT_EQ(calls[1].kind, engine::AdsCallKind::kCache);
  EXPECT_EQ(calls[1].placement, "rewarded");

  using K = engine::PushCallKind;
  // Compares the entire list, so order and number of calls count as well as the arguments.
  EXPECT_EQ(push.calls(),
            (std::vector<engine::PushCall>{{K::kInit},
                                           {K::kSetSubscription, true},
                                           {K::kIdsAvailable},
                                           {K::kEnableInAppAlertNotification, true}}));
  EXPECT_EQ(push.listener(), nullptr);
}

TEST_F(LaunchTest, SetsUpViewMusicAndLoopAndRunsTheSplash) {
  // The capture has to exist before the launch to see its lines.
  engine::ScopedLogCapture log;
  launch();
  std::size_t mainLines = 0;
  for (const auto& line : log.lines()) mainLines += line.tag == "main" ? 1u : 0u;
  EXPECT_EQ(mainLines, 1u);

  Director& d = Director::instance();
  EXPECT_EQ(d.view().getViewName(), "Quillmoor");
  EXPECT_EQ(d.getWinSize(), (engine::Size{768, 1024}));
  EXPECT_EQ(h.audio().musicFile(), "PufferFishBGMusic.mp3");
  EXPECT_TRUE(h.audio().musicLoops());
  EXPECT_FLOAT_EQ(h.audio().getBackgroundMusicVolume(), 0.2f);
  EXPECT_FALSE(d.isDisplayStats());
  // The expected value is divided in float and then widened. A double 1.0 / 60.0 differs by more
  // than this comparison allows.
  EXPECT_DOUBLE_EQ(d.getAnimationInterval(), static_cast<double>(1.0f / 60.0f));
  EXPECT_NE(h.findFirst<Splace_Screen>(), nullptr);
}

TEST_F(LaunchTest, AsksForDepthAndStencil) {
  auto app = startQuillmoor();
  engine::DrawingContextAttributes a;
  // The application changes the passed attributes in place. finishLaunching() is not needed for
  // this.
  app->setDrawingContextAttributes(a);
  EXPECT_EQ((std::array{a.red, a.green, a.blue, a.alpha, a.depth, a.stencil}),
            (std::array{8, 8, 8, 8, 24, 8}));
}

TEST(LaunchWindow, DeviceFlagsAndDesignSizeAreTheSameOnEveryWindow) {
  for (engine::Size window :
       {engine::Size{768, 1024}, engine::Size{1080, 2400}, engine::Size{1024, 768},
        engine::Size{2048, 1536}, engine::Size{600, 600}}) {
    SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height));
    engine::testing::Harness h(unlaunched(window));
    // Resets the globals for each window, so values set by the previous launch are not carried
    // into this one.
    resetGameGlobals();
    startQuillmoor()->finishLaunching();
    EXPECT_TRUE(isIphon5);
    EXPECT_FLOAT_EQ(Scale_XY, 0.75f);
    EXPECT_EQ(Director::instance().getWinSize(), (engine::Size{768, 1024}));
  }
}

TEST_F(LaunchTest, BackgroundPausesEverythingAndForegroundResumesIt) {
  auto app = launch();
  h.seconds(1.0);
  // The id is kept to show later that this same effect is playing again, not a new one.
  const unsigned effect = h.audio().playEffect("tap button.mp3");
  app->enterBackground();
  EXPECT_FALSE(Director::instance().isAnimating());
  EXPECT_TRUE(h.audio().isMusicPaused());
  EXPECT_TRUE(h.audio().areEffectsPaused());

  // Game time stands still: the splash's 2-second timer does not run out.
  const auto frame = Director::instance().getFrameCount();
  h.seconds(3.0);
  EXPECT_EQ(Director::instance().getFrameCount(), frame);
  EXPECT_NE(h.findFirst<Splace_Screen>(), nullptr);

  app->enterForeground();
  EXPECT_TRUE(Director::instance().isAnimating());
  EXPECT_FALSE(h.audio().isMusicPaused());
  EXPECT_TRUE(h.audio().isBackgroundMusicPlaying());
  EXPECT_FALSE(h.audio().areEffectsPaused());
  EXPECT_EQ(h.audio().playingEffects(), std::vector<unsigned>{effect});
  // One of the splash's 2 seconds ran before the background, so about 1 second is left and 1.1
  // allows a little slack. The 3 seconds spent in the background must not count.
  EXPECT_TRUE(waitFor<Main_Screen>(1.1));
}

}  // namespace
