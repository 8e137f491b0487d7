#pragma once
// The game's sound on SDL_mixer: one music track (MP3) and mixed effects. Without an audio
// device the engine stays silent, says so once in the error log, and every call remains safe.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio_engine.h"

namespace engine::sdl {

/// AudioEngine on SDL_mixer. Effects are decoded once per file and kept; pitch is approximated by
/// playing a resampled copy (faster and higher, or slower and lower, like a tape), kept per
/// pitch step of 0.05.
class SdlAudioEngine final : public AudioEngine {
 public:
  /// Maps a game file name to a path; the default asks the director's asset folder.
  using PathResolver = std::function<std::filesystem::path(const std::string&)>;

  /// Opens the default audio device (44.1 kHz stereo); `resolve` finds the files.
  explicit SdlAudioEngine(PathResolver resolve = {});
  ~SdlAudioEngine() override;
  SdlAudioEngine(const SdlAudioEngine&) = delete;
  SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

  /// True when no audio device could be opened: nothing is heard and effects get id 0.
  bool isSilent() const;

  /// Music whose file has not arrived yet (Director::assetArrived) waits for playAwaitedMusic.
  void playBackgroundMusic(const std::string& file, bool loop) override;
  /// Starts the music asked for before its file arrived, once it has (paused if it was paused
  /// meanwhile); nothing otherwise.
  void playAwaitedMusic();
  void stopBackgroundMusic() override;
  void pauseBackgroundMusic() override;
  void resumeBackgroundMusic() override;
  bool isBackgroundMusicPlaying() const override;
  void setBackgroundMusicVolume(float volume) override;
  float getBackgroundMusicVolume() const override;

  /// Plays on a free mixer channel (32 of them); 0 when silent, the file cannot be read or every
  /// channel is busy.
  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                      float pan = 0.0f, float gain = 1.0f) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void setEffectsVolume(float volume) override;
  float getEffectsVolume() const override;

  /// True while the effect with `id` is still sounding (paused counts as sounding).
  bool isEffectPlaying(unsigned id) const;
  /// Decoded effect variants held (one per file and pitch step).
  std::size_t cachedEffectCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
