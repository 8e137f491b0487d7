#pragma once
// An audio engine that plays nothing and remembers everything: for tests and headless runs.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_engine.h"

namespace engine {

/// Which AudioEngine call an AudioEvent records.
enum class AudioEventKind {
  PlayMusic,
  StopMusic,
  PauseMusic,
  ResumeMusic,
  MusicVolume,
  PlayEffect,
  StopEffect,
  StopAllEffects,
  PauseAllEffects,
  ResumeAllEffects,
  EffectsVolume,
};

/// One call made on a RecordingAudioEngine, with the arguments that call had.
struct AudioEvent {
  AudioEventKind kind = AudioEventKind::PlayMusic;  ///< which call
  std::string file;                                 ///< PlayMusic, PlayEffect: the file asked for
  bool loop = false;                                ///< PlayMusic, PlayEffect
  float pitch = 1.0f;                               ///< PlayEffect, as passed
  float pan = 0.0f;                                 ///< PlayEffect, as passed
  float gain = 1.0f;                                ///< PlayEffect, as passed
  float volume = 0.0f;                              ///< MusicVolume, EffectsVolume: after clamping
  unsigned id = 0;          ///< PlayEffect: id given (0 = failed); StopEffect
  std::uint64_t frame = 0;  ///< the owner's clock when the call was made
};

/// In-memory AudioEngine: keeps a log of calls and the state they leave behind.
/// Effects have no duration here, so an effect counts as playing until it is stopped.
class RecordingAudioEngine final : public AudioEngine {
 public:
  /// Source of the `frame` stamp of each event (e.g. the director's frame count); unset = 0.
  void setClock(std::function<std::uint64_t()> clock) { clock_ = std::move(clock); }

  void playBackgroundMusic(const std::string& file, bool loop) override;
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  bool isBackgroundMusicPlaying() const override;
  void setBackgroundMusicVolume(float volume) override;
  float getBackgroundMusicVolume() const override { return musicVolume_; }

  /// Fails (returns 0) only for an empty file name; ids count up from 1.
  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                      float pan = 0.0f, float gain = 1.0f) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void setEffectsVolume(float volume) override;
  float getEffectsVolume() const override { return effectsVolume_; }

  /// Every call since construction or the last clearLog(), oldest first.
  const std::vector<AudioEvent>& log() const { return log_; }
  /// Forgets the log; the playing state stays as it is.
  void clearLog() { log_.clear(); }
  /// Number of PlayEffect events for `file` in the log (failed ones excluded).
  std::size_t countEffects(std::string_view file) const;

  /// The current track; empty when none was started or it was stopped.
  const std::string& musicFile() const { return musicFile_; }
  /// True when the current track was started with looping on.
  bool musicLoops() const { return musicLoops_; }
  /// True while the current track is paused.
  bool isMusicPaused() const { return musicPaused_; }
  /// True between pauseAllEffects() and resumeAllEffects().
  bool areEffectsPaused() const { return effectsPaused_; }
  /// Ids of effects started and not stopped (paused ones included), oldest first.
  std::vector<unsigned> playingEffects() const;

 private:
  AudioEvent& record(AudioEventKind kind);

  std::function<std::uint64_t()> clock_;
  std::vector<AudioEvent> log_;
  std::string musicFile_;
  bool musicLoops_ = false;
  bool musicPaused_ = false;
  float musicVolume_ = 1.0f;
  float effectsVolume_ = 1.0f;
  bool effectsPaused_ = false;
  unsigned lastEffectId_ = 0;
  std::map<unsigned, std::string> playing_;  // id -> file; ids only grow, so map order = age
};

}  // namespace engine
