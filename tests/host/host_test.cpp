// The host every platform runs the game on: the launch in the order an application expects,
// the platform's sound heard from the launch until the run ends, scheduled shots taken once
// after their frame, and every way a run ends saving the progress.

#include "engine/host.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/recording_audio_engine.h"
#include "engine/renderer.h"
#include "engine/settings_store.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

// A platform that records what the host asks of it.
class RecordingPlatform final : public Platform {
 public:
  Renderer* renderer() override { return &renderer_; }
  void launched() override { calls.push_back("launched"); }
  bool handleEvents(Host&) override { return events ? events(++turns) : true; }
  Result<std::filesystem::path> saveShot(std::uint64_t frame) override {
    shots.push_back(frame);
    if (frame == failingShot) return fail("disk full");
    return std::filesystem::path("shot-" + std::to_string(frame));
  }

  NullRenderer renderer_;
  std::vector<std::string> calls;
  std::function<bool(int)> events;  // by turn, from 1
  int turns = 0;
  std::vector<std::uint64_t> shots;
  std::uint64_t failingShot = ~std::uint64_t{0};
};

// An application that notes, at each call, what the host had set up by then.
class RecordingApp final : public Application {
 public:
  RecordingApp(RecordingPlatform& platform, bool launches)
      : platform_(platform), launches_(launches) {}
  void setDrawingContextAttributes(DrawingContextAttributes& attributes) override {
    platform_.calls.push_back("attributes " + std::to_string(attributes.red) +
                              std::to_string(attributes.alpha));
  }
  bool finishLaunching() override {
    Director& d = Director::instance();
    platform_.calls.push_back(std::string("finish") +
                              (d.lifecycle().application() == this ? " attached" : "") +
                              (d.getRenderer() == platform_.renderer() ? " drawn" : ""));
    return launches_;
  }
  void enterBackground() override {}
  void enterForeground() override {}

 private:
  RecordingPlatform& platform_;
  bool launches_;
};

TEST(Host, LaunchesInTheOrderAnApplicationExpects) {
  for (const bool launches : {true, false}) {
    testing::Harness h;
    RecordingPlatform platform;
    RecordingApp app(platform, launches);
    {
      Host host(platform);
      EXPECT_EQ(host.launch(app), launches);
    }
    std::vector<std::string> expected{"attributes 88", "finish attached drawn"};
    if (launches) expected.push_back("launched");
    EXPECT_EQ(platform.calls, expected);
    // The host leaves nothing of the platform behind it.
    EXPECT_EQ(Director::instance().lifecycle().application(), nullptr);
    EXPECT_EQ(Director::instance().getRenderer(), nullptr);
  }
}

// A platform with a sound device of its own; `alive` expires when the device is closed.
class SoundPlatform final : public Platform {
 public:
  Renderer* renderer() override { return nullptr; }
  bool handleEvents(Host&) override { return true; }
  Result<std::filesystem::path> saveShot(std::uint64_t) override { return fail("no shots"); }
  std::unique_ptr<AudioEngine> openAudio() override {
    auto audio = std::make_unique<RecordingAudioEngine>();
    device = audio.get();
    auto token = std::make_shared<int>(0);
    alive = token;
    audio->setClock([token] { return static_cast<std::uint64_t>(*token); });
    return audio;
  }

  RecordingAudioEngine* device = nullptr;
  std::weak_ptr<int> alive;
};

// The menu starts its music as it launches.
class MusicApp final : public Application {
 public:
  bool finishLaunching() override {
    Director::instance().audio().playBackgroundMusic("menu.mp3", true);
    return true;
  }
  void enterBackground() override {}
  void enterForeground() override {}
};

TEST(Host, ThePlatformsSoundIsHeardFromTheLaunchUntilTheRunEnds) {
  for (const bool runEnds : {false, true}) {
    testing::Harness h;
    SoundPlatform platform;
    MusicApp app;
    {
      Host host(platform);
      ASSERT_TRUE(host.launch(app));
      EXPECT_EQ(&Director::instance().audio(), platform.device);
      ASSERT_FALSE(platform.alive.expired());
      EXPECT_TRUE(platform.device->isBackgroundMusicPlaying()) << "the launch's music is heard";
      if (runEnds) {
        host.runFrames({2, {}});
        EXPECT_TRUE(platform.alive.expired()) << "nothing plays on after the run";
      }
    }
    // Closed with the host at the latest, while the platform is still there.
    EXPECT_TRUE(platform.alive.expired()) << (runEnds ? "run ended" : "host gone");
    EXPECT_FALSE(Director::instance().audio().isBackgroundMusicPlaying());
  }
}

TEST(Host, ScheduledShotsAreTakenOnceAfterTheirFrame) {
  testing::Harness h;
  RecordingPlatform platform;
  platform.failingShot = 2;
  Host host(platform);
  // 0, 2 and 5 frames; a time asked for twice is one shot, one past the run is none.
  host.scheduleShots(Host::shotFrames({5 / 60.0, 0.0, 2 / 60.0, 2 / 60.0}));
  host.runFrames({4, {}});
  EXPECT_EQ(platform.shots, (std::vector<std::uint64_t>{0, 2}));
  EXPECT_EQ(host.savedShots(), std::vector<std::filesystem::path>{"shot-0"});
  EXPECT_EQ(host.lostShots(), 1);
}

TEST(Host, EveryEndOfARunSavesTheProgress) {
  struct Case {
    const char* end;
    std::function<bool(int)> events;
    std::function<bool()> stopAsked;
  };
  int framesRun = 0;
  const Case cases[] = {
      {"the window closes", [](int turn) { return turn <= 3; }, {}},
      {"the game ends itself",
       [](int turn) {
         if (turn == 4) Director::instance().end();
         return true;
       },
       {}},
      {"a stop signal", {}, [&framesRun] { return framesRun == 3; }},
  };
  for (const Case& c : cases) {
    testing::Harness h;
    RecordingPlatform platform;
    platform.events = c.events;
    h.settings().setInt("Progress", 7);
    Host host(platform);
    framesRun = 0;
    host.runFrames({100, [&] {
                      framesRun = static_cast<int>(Director::instance().getFrameCount());
                      return c.stopAsked && c.stopAsked();
                    }});
    EXPECT_EQ(Director::instance().getFrameCount(), 3u) << c.end;
    EXPECT_EQ(SettingsStore(h.dataDir() / "settings.dat").getInt("Progress"), 7) << c.end;
  }
}

}  // namespace
}  // namespace engine
