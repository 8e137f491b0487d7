#pragma once
// What the game asks of the sound system: one background music track and any number of effects.

#include <string>

namespace engine {

/// The audio back end; file names are relative to the asset folder (the back end resolves them).
class AudioEngine {
 public:
  virtual ~AudioEngine() = default;

  /// Starts `file` as the background music, replacing any track; `loop` repeats it forever.
  virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
  /// Stops the background music and forgets the track.
  virtual void stopBackgroundMusic() = 0;
  /// Pauses the background music where it is; resumeBackgroundMusic() goes on from there.
  virtual void pauseBackgroundMusic() = 0;
  /// Resumes paused background music; does nothing when it is not paused.
  virtual void resumeBackgroundMusic() = 0;
  /// True while a track is started, not stopped and not paused.
  virtual bool isBackgroundMusicPlaying() const = 0;
  /// Background-music volume, clamped to 0..1 (NaN counts as 0).
  virtual void setBackgroundMusicVolume(float volume) = 0;
  /// Background-music volume 0..1; 1 until set.
  virtual float getBackgroundMusicVolume() const = 0;

  /// Plays an effect; pitch is a rate factor (1 = as recorded), pan -1 (left)..1 (right), gain
  /// 0..1 on top of the effects volume. Returns the effect's id, or 0 when it could not be played.
  virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                              float pan = 0.0f, float gain = 1.0f) = 0;
  /// Stops one effect by the id playEffect() gave; unknown ids are ignored.
  virtual void stopEffect(unsigned id) = 0;
  /// Stops every effect.
  virtual void stopAllEffects() = 0;
  /// Pauses every playing effect.
  virtual void pauseAllEffects() = 0;
  /// Resumes every paused effect.
  virtual void resumeAllEffects() = 0;
  /// Volume of all effects, clamped to 0..1 (NaN counts as 0).
  virtual void setEffectsVolume(float volume) = 0;
  /// Volume of all effects 0..1; 1 until set.
  virtual float getEffectsVolume() const = 0;

 protected:
  AudioEngine() = default;
  AudioEngine(const AudioEngine&) = default;
  AudioEngine& operator=(const AudioEngine&) = default;
};

/// `volume` clamped to 0..1, with NaN read as 0; every back end applies the same rule.
float clampVolume(float volume);

}  // namespace engine
