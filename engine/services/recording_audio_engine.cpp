/*
 * Plays nothing, but logs each playback command as an event and keeps the state that real playback
 * would have: the current music, the volumes and the effects in play. Commands go through
 * record(), which stamps the event, and then fill in their own details. Queries read either the
 * log, for what was asked, or the state, for what is still on.
 */
#include "engine/recording_audio_engine.h"

#include <algorithm>

namespace engine {

// The reference points into log_, so callers fill the event in before recording another. Without a
// clock the frame is 0.
AudioEvent& RecordingAudioEngine::record(AudioEventKind kind) {
  AudioEvent& event = log_.emplace_back();
  event.kind = kind;
  event.frame = clock_ ? clock_() : 0;
  return event;
}

void RecordingAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  AudioEvent& event = record(AudioEventKind::PlayMusic);
  event.file = file;
  event.loop = loop;
  musicFile_ = file;
  musicLoops_ = loop;
  musicPaused_ = false;
}

void RecordingAudioEngine::stopBackgroundMusic() {
  record(AudioEventKind::StopMusic);
  musicFile_.clear();
  musicLoops_ = false;
  musicPaused_ = false;
}

void RecordingAudioEngine::pauseBackgroundMusic() {
  record(AudioEventKind::PauseMusic);
  // A pause with no music is logged but changes no state.
  if (!musicFile_.empty()) musicPaused_ = true;
}

void RecordingAudioEngine::resumeBackgroundMusic() {
  record(AudioEventKind::ResumeMusic);
  musicPaused_ = false;
}

bool RecordingAudioEngine::isBackgroundMusicPlaying() const {
  return !musicFile_.empty() && !musicPaused_;
}

void RecordingAudioEngine::setBackgroundMusicVolume(float volume) {
  // Clamped before logging, so a request for 1.5 is both stored and logged as 1.0.
  musicVolume_ = clampVolume(volume);
  record(AudioEventKind::MusicVolume).volume = musicVolume_;
}

unsigned RecordingAudioEngine::playEffect(const std::string& file, bool loop, float pitch,
                                          float pan, float gain) {
  AudioEvent& event = record(AudioEventKind::PlayEffect);
  event.file = file;
  event.loop = loop;
  event.pitch = pitch;
  event.pan = pan;
  event.gain = gain;
  // The attempt stays in the log, but it uses up no id and adds nothing to playing_.
  if (file.empty()) return 0;
  // 0 means "failed", so a wrapped counter skips it.
  if (++lastEffectId_ == 0) ++lastEffectId_;
  event.id = lastEffectId_;
  playing_[event.id] = file;
  return event.id;
}

void RecordingAudioEngine::stopEffect(unsigned id) {
  record(AudioEventKind::StopEffect).id = id;
  // An unknown id is logged and otherwise ignored.
  playing_.erase(id);
}

void RecordingAudioEngine::stopAllEffects() {
  record(AudioEventKind::StopAllEffects);
  playing_.clear();
}

void RecordingAudioEngine::pauseAllEffects() {
  record(AudioEventKind::PauseAllEffects);
  // Paused effects stay in playing_, so playingEffects() still lists them.
  effectsPaused_ = true;
}

void RecordingAudioEngine::resumeAllEffects() {
  record(AudioEventKind::ResumeAllEffects);
  effectsPaused_ = false;
}

void RecordingAudioEngine::setEffectsVolume(float volume) {
  effectsVolume_ = clampVolume(volume);
  record(AudioEventKind::EffectsVolume).volume = effectsVolume_;
}

// Counts successful starts, not what is on now: a file played twice and stopped once still counts
// 2, while playingEffects() lists one id. An effect leaves that list only when stopped, as no clip
// ends by itself here.
std::size_t RecordingAudioEngine::countEffects(std::string_view file) const {
  return static_cast<std::size_t>(std::count_if(log_.begin(), log_.end(), [&](const AudioEvent& e) {
    return e.kind == AudioEventKind::PlayEffect && e.id != 0 && e.file == file;
  }));
}

std::vector<unsigned> RecordingAudioEngine::playingEffects() const {
  std::vector<unsigned> ids;
  ids.reserve(playing_.size());
  for (const auto& [id, file] : playing_) ids.push_back(id);
  return ids;
}

}  // namespace engine
