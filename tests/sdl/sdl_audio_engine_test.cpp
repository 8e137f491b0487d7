// The SDL_mixer audio engine on SDL's dummy audio driver (sound is mixed, nothing is heard), and
// with no usable device at all.

#include "engine/backends/sdl_audio_engine.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/debug_log.h"
#include "engine/director.h"
#include "offscreen_fixture.h"

namespace sdl_test {
namespace {

// A mono 16-bit WAV of a 440 Hz tone; SDL_mixer reads it as an effect and as music.
void writeTone(const std::filesystem::path& file, double seconds) {
  constexpr std::uint32_t kRate = 44100;
  // The fraction is cut off: 0.5 s gives 22050 frames, so 44100 bytes of samples.
  const auto frames = static_cast<std::uint32_t>(seconds * kRate);
  std::vector<std::int16_t> samples(frames);
  for (std::uint32_t i = 0; i < frames; ++i) {
    samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / kRate));
  }
  std::ofstream out(file, std::ios::binary);
  // Both helpers write a value's bytes as they lie in memory. RIFF fields are little-endian, so
  // the file is valid only when the test runs on a little-endian host.
  auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = frames * 2;
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
  // for the data header make 36, plus the samples. For 0.5 s that is 44136.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  // Bytes per second, then bytes per frame and bits per sample: one channel of 2 bytes gives
  // 88200, 2 and 16. They must agree with the rate and the channel count above.
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

class SdlAudioEngineTest : public ::testing::Test {
 protected:
  // The driver is chosen before the engine exists, because SDL reads the variable when audio is
  // initialised. The final 1 overwrites an earlier value, which matters when another test in the
  // same process has set a driver that cannot open.
  SdlAudioEngineTest() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    writeTone(folder_.path() / "tap.wav", 0.5);
    writeTone(folder_.path() / "music.wav", 2.0);
    audio_ = std::make_unique<engine::sdl::SdlAudioEngine>(
        [this](const std::string& file) { return folder_.path() / file; });
  }
  // Declared before audio_ so that it is destroyed after it: the engine's resolver builds paths
  // from this folder.
  TempFolder folder_;
  std::unique_ptr<engine::sdl::SdlAudioEngine> audio_;
};

TEST_F(SdlAudioEngineTest, EffectsPlayStopAndShareTheirDecodedFile) {
  ASSERT_FALSE(audio_->isSilent());
  const unsigned a = audio_->playEffect("tap.wav");
  const unsigned b = audio_->playEffect("tap.wav", true, 1.0f, -1.0f, 0.5f);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, b);
  EXPECT_TRUE(audio_->isEffectPlaying(a));
  EXPECT_TRUE(audio_->isEffectPlaying(b));
  // Two plays with different settings, both at pitch 1, need one decoded file.
  EXPECT_EQ(audio_->cachedEffectCount(), 1u);

  audio_->stopEffect(a);
  EXPECT_FALSE(audio_->isEffectPlaying(a));
  EXPECT_TRUE(audio_->isEffectPlaying(b));
  audio_->pauseAllEffects();
  EXPECT_TRUE(audio_->isEffectPlaying(b));  // paused still counts as sounding
  audio_->resumeAllEffects();
  audio_->stopAllEffects();
  EXPECT_FALSE(audio_->isEffectPlaying(b));
  audio_->stopEffect(12345);  // unknown ids are ignored
}

TEST_F(SdlAudioEngineTest, PitchedEffectsAreResampledCopiesKeptPerPitchStep) {
  ASSERT_FALSE(audio_->isSilent());
  EXPECT_NE(audio_->playEffect("tap.wav", false, 1.5f), 0u);
  EXPECT_EQ(audio_->cachedEffectCount(), 2u);  // the file and its copy at 1.5
  EXPECT_NE(audio_->playEffect("tap.wav", false, 1.51f), 0u);
  EXPECT_EQ(audio_->cachedEffectCount(), 2u);  // 1.51 snaps to the same step
  EXPECT_NE(audio_->playEffect("tap.wav", false, 0.8f), 0u);
  // The file itself, the copy for 1.5 and 1.51, and the copy for 0.8.
  EXPECT_EQ(audio_->cachedEffectCount(), 3u);
}

TEST_F(SdlAudioEngineTest, MissingFilesAndEmptyNamesGiveIdZero) {
  EXPECT_EQ(audio_->playEffect("no such.mp3"), 0u);
  // Asked twice so that a failed first load is seen to leave nothing behind that a second call
  // could take for a sound.
  EXPECT_EQ(audio_->playEffect("no such.mp3"), 0u);
  EXPECT_EQ(audio_->playEffect(""), 0u);
  EXPECT_EQ(audio_->cachedEffectCount(), 0u);
  audio_->playBackgroundMusic("no such music.mp3", true);
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
}

TEST_F(SdlAudioEngineTest, MusicPausesResumesStopsAndKeepsItsVolume) {
  ASSERT_FALSE(audio_->isSilent());
  audio_->setBackgroundMusicVolume(0.2f);
  audio_->playBackgroundMusic("music.wav", true);
  EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
  audio_->pauseBackgroundMusic();
  // Unlike a paused effect, paused music does not count as playing.
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  audio_->resumeBackgroundMusic();
  EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
  audio_->stopBackgroundMusic();
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  audio_->resumeBackgroundMusic();  // nothing paused: nothing happens
  EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
  EXPECT_FLOAT_EQ(audio_->getBackgroundMusicVolume(), 0.2f);

  audio_->setEffectsVolume(3.0f);
  EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), 1.0f);
  // NaN fails every ordered comparison, so an ordinary clamp to 0..1 would let it through; it has
  // to come out as 0.
  audio_->setEffectsVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(audio_->getEffectsVolume(), 0.0f);
}

// A web page streams the music in after the first frame: asked for before its file is there,
// it waits without an error and starts when the file comes, in the state the game left it.
TEST_F(SdlAudioEngineTest, MusicAskedForBeforeItsFileArrivesStartsWhenItDoes) {
  ASSERT_FALSE(audio_->isSilent());
  struct Case {
    const char* meanwhile;
    void (engine::sdl::SdlAudioEngine::*call)();
    bool playsOnArrival;
    bool playsAfterResume;
  };
  // A pause is remembered across the arrival and undone by resume; a stop drops the request, so
  // neither the arrival nor a resume brings the music back.
  const Case cases[] = {
      {"nothing", nullptr, true, true},
      {"paused", &engine::sdl::SdlAudioEngine::pauseBackgroundMusic, false, true},
      {"stopped", &engine::sdl::SdlAudioEngine::stopBackgroundMusic, false, false},
  };
  engine::Director& director = engine::Director::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meanwhile);
    bool arrived = false;
    // music.wav is on disk all along; this callback alone says whether it has arrived. It refers
    // to this round's flag, so it must not be called once the round is over.
    director.setAssetArrival([&arrived](const std::string&) { return arrived; });
    const engine::ScopedLogCapture log;
    audio_->playBackgroundMusic("music.wav", true);
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    if (c.call) (audio_.get()->*c.call)();
    audio_->playAwaitedMusic();  // still on its way
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());

    arrived = true;
    audio_->playAwaitedMusic();
    EXPECT_EQ(audio_->isBackgroundMusicPlaying(), c.playsOnArrival);
    audio_->resumeBackgroundMusic();
    EXPECT_EQ(audio_->isBackgroundMusicPlaying(), c.playsAfterResume);
    EXPECT_TRUE(log.errors().empty());
    audio_->stopBackgroundMusic();
  }
  // The director outlives this test, and its callback still refers to a flag that is gone.
  director.setAssetArrival(nullptr);
}

TEST(SdlAudioEngineWithoutDevice, RunsSilentSaysSoOnceAndEveryCallIsSafe) {
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  TempFolder folder;
  writeTone(folder.path() / "tap.wav", 0.1);
  auto resolve = [&folder](const std::string& f) { return folder.path() / f; };
  // Opened before the engine and read after its block ends, so messages from construction, the
  // calls and destruction are all counted.
  engine::ScopedLogCapture log;
  {
    engine::sdl::SdlAudioEngine first(resolve);
    EXPECT_TRUE(first.isSilent());
    first.playBackgroundMusic("tap.wav", true);
    EXPECT_FALSE(first.isBackgroundMusicPlaying());
    first.pauseBackgroundMusic();
    first.resumeBackgroundMusic();
    first.stopBackgroundMusic();
    const unsigned id = first.playEffect("tap.wav", true, 2.0f, 1.0f, 1.0f);
    EXPECT_EQ(id, 0u);
    first.stopEffect(id);
    first.pauseAllEffects();
    first.resumeAllEffects();
    first.stopAllEffects();
    first.setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(first.getEffectsVolume(), 0.5f);
  }
  const auto errors = log.errors();
  ASSERT_EQ(errors.size(), 1u) << "said more than once, or not at all";
  EXPECT_EQ(errors[0].tag, "audio");
  EXPECT_NE(errors[0].message.find("the game runs silent"), std::string::npos) << errors[0].message;
}

}  // namespace
}  // namespace sdl_test
