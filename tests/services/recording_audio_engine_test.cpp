/*
 * Checks the audio engine that plays nothing aloud but keeps the state a real one would have and a
 * log of the calls made on it. State and log are separate: stopping an effect takes it off the
 * playing list but not out of the log, and clearing the log leaves the music as it was. Tests
 * drive the engine through its play, pause and stop calls, then read both sides back. An effect's
 * id ties the two together, as playEffect returns it, stopEffect takes it and the log stores it.
 */
#include "engine/recording_audio_engine.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ClampVolume, KeepsVolumesInsideZeroToOne) {
  // NaN needs a rule of its own: every ordered comparison with it is false, so a plain clamp would
  // let it through. Here it must become 0, the silent end of the range, while infinity is simply
  // cut to 1.
  const struct {
    float given;
    float expected;
  } cases[] = {
      {0.2f, 0.2f},
      {0.0f, 0.0f},
      {1.0f, 1.0f},
      {-0.5f, 0.0f},
      {3.0f, 1.0f},
      {std::numeric_limits<float>::infinity(), 1.0f},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(clampVolume(c.given), c.expected) << "given " << c.given;
    RecordingAudioEngine audio;
    audio.setBackgroundMusicVolume(c.given);
    audio.setEffectsVolume(c.given);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), c.expected);
    EXPECT_EQ(audio.getEffectsVolume(), c.expected);
    EXPECT_EQ(audio.log().back().volume, c.expected) << "the log keeps the clamped volume";
  }
}

TEST(RecordingAudioEngine, MusicGoesThroughPauseResumeAndStop) {
  RecordingAudioEngine audio;
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);

  audio.playBackgroundMusic("PufferFishBGMusic.mp3", true);
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());
  EXPECT_EQ(audio.musicFile(), "PufferFishBGMusic.mp3");
  EXPECT_TRUE(audio.musicLoops());

  audio.pauseBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  EXPECT_TRUE(audio.isMusicPaused());
  EXPECT_EQ(audio.musicFile(), "PufferFishBGMusic.mp3") << "a paused track is still the track";

  audio.resumeBackgroundMusic();
  EXPECT_TRUE(audio.isBackgroundMusicPlaying());

  audio.stopBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying());
  EXPECT_EQ(audio.musicFile(), "");
  // Pausing with no track must not set the paused state, or the resume after it would have
  // something to start.
  audio.pauseBackgroundMusic();
  audio.resumeBackgroundMusic();
  EXPECT_FALSE(audio.isBackgroundMusicPlaying()) << "resume must not bring back a stopped track";
  EXPECT_FALSE(audio.isMusicPaused());
}

TEST(RecordingAudioEngine, EffectsHaveDistinctIdsAndPlayUntilStopped) {
  RecordingAudioEngine audio;
  // Each start gets its own id, even for the same file, so that one of two "Pop.mp3" effects can
  // be stopped while the other plays on. Zero is kept for failure and must not be given to an
  // effect that started.
  const unsigned pour = audio.playEffect("Pour.mp3", true);
  const unsigned pop = audio.playEffect("Pop.mp3");
  const unsigned pop2 = audio.playEffect("Pop.mp3");
  EXPECT_NE(pour, 0u);
  EXPECT_NE(pop, pour);
  EXPECT_NE(pop2, pop);
  // The list is compared in order: effects stand in the order they were started, and stopping one
  // closes the gap without moving the others.
  EXPECT_EQ(audio.playingEffects(), (std::vector<unsigned>{pour, pop, pop2}));

  audio.stopEffect(pop);
  audio.stopEffect(12345);  // unknown ids are ignored
  EXPECT_EQ(audio.playingEffects(), (std::vector<unsigned>{pour, pop2}));

  audio.pauseAllEffects();
  EXPECT_TRUE(audio.areEffectsPaused());
  EXPECT_EQ(audio.playingEffects().size(), 2u) << "paused effects are not stopped";
  audio.resumeAllEffects();
  EXPECT_FALSE(audio.areEffectsPaused());

  audio.stopAllEffects();
  EXPECT_TRUE(audio.playingEffects().empty());
  EXPECT_EQ(audio.countEffects("Pop.mp3"), 2u) << "the log still counts what was played";
  EXPECT_EQ(audio.countEffects("Pour.mp3"), 1u);
}

TEST(RecordingAudioEngine, AnEffectWithoutAFileFailsWithIdZero) {
  RecordingAudioEngine audio;
  EXPECT_EQ(audio.playEffect(""), 0u);
  EXPECT_TRUE(audio.playingEffects().empty());
  // The failed call does appear in the log, so counting effects has to leave it out: only those
  // that started count as played.
  EXPECT_EQ(audio.countEffects(""), 0u);
  ASSERT_EQ(audio.log().size(), 1u) << "the failed call is still in the log";
  EXPECT_EQ(audio.log()[0].id, 0u);
}

TEST(RecordingAudioEngine, TheLogKeepsEveryArgumentAndTheFrameOfEachCall) {
  RecordingAudioEngine audio;
  std::uint64_t frame = 7;
  // The clock reads the local by reference, so changing `frame` between calls shows that an entry
  // is stamped when its call is made: 7 for the music, 9 for the effect.
  audio.setClock([&] { return frame; });
  audio.playBackgroundMusic("Menu.mp3", false);
  frame = 9;
  // Pitch, pan and gain all differ, so two of them swapped on the way into the log would be
  // noticed.
  const unsigned id = audio.playEffect("Puff.mp3", true, 1.5f, -0.25f, 0.75f);
  audio.stopEffect(id);

  // Bound by reference, so its entries must be read before clearLog() below; after that the log is
  // fetched again.
  const auto& log = audio.log();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].kind, AudioEventKind::PlayMusic);
  EXPECT_EQ(log[0].file, "Menu.mp3");
  EXPECT_FALSE(log[0].loop);
  EXPECT_EQ(log[0].frame, 7u);

  EXPECT_EQ(log[1].kind, AudioEventKind::PlayEffect);
  EXPECT_EQ(log[1].file, "Puff.mp3");
  EXPECT_TRUE(log[1].loop);
  EXPECT_EQ(log[1].pitch, 1.5f);
  EXPECT_EQ(log[1].pan, -0.25f);
  EXPECT_EQ(log[1].gain, 0.75f);
  EXPECT_EQ(log[1].id, id);
  EXPECT_EQ(log[1].frame, 9u);

  EXPECT_EQ(log[2].kind, AudioEventKind::StopEffect);
  EXPECT_EQ(log[2].id, id);

  audio.clearLog();
  EXPECT_TRUE(audio.log().empty());
  EXPECT_EQ(audio.musicFile(), "Menu.mp3") << "clearing the log keeps the state";
}

}  // namespace
}  // namespace engine
