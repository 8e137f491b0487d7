/*
 * Plays one music track and up to 32 overlapping sound effects through SDL_mixer, falling back to
 * silence when no device opens. An effect request goes from file and pitch to a cached chunk, then
 * to a free channel, whose new id is the caller's handle for later calls. Music is loaded one file
 * at a time, and a request for a file that has not arrived is parked until playAwaitedMusic finds
 * it there. The silent flag guards the mixer calls, while volumes are still stored so the getters
 * answer on a silent engine.
 */
#include "engine/backends/sdl_audio_engine.h"

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "audio_math.h"
#include "engine/debug_log.h"
#include "engine/director.h"

namespace engine::sdl {

namespace {

// Both the mixer's channel count and the size of the channels table, so a channel number returned
// by the mixer can index the table directly.
constexpr int kChannels = 32;
constexpr int kUnchangedPitchStep = 20;  // pitchStep(1.0f)

// Said once, when the engine is made; calls on a silent engine stay quiet.
void reportSilence(const char* why) {
  errorLog("audio", std::string("no audio device (") + why + "); the game runs silent");
}

}  // namespace

struct SdlAudioEngine::Impl {
  struct Effect {
    Mix_Chunk* chunk = nullptr;
    // Must live as long as the chunk: Mix_QuickLoad_RAW copies nothing, and Mix_FreeChunk leaves
    // this memory to the vector.
    std::vector<std::int16_t> resampled;  // the samples of a pitched copy (the chunk points here)
  };
  struct Channel {
    // 0 means no handle refers to this channel. A finished sound keeps its id here until the
    // channel is reused or stopped.
    unsigned id = 0;
    float gain = 1.0f;
  };

  PathResolver resolve;
  // Kept apart from silent because SDL's audio can start and the mixer still fail to open; the
  // destructor must then shut SDL's audio down all the same.
  bool audioInitialised = false;
  bool silent = true;
  int deviceChannels = 2;
  bool sixteenBit = false;

  // A map keeps its elements in place as it grows, so the buffers that pitched chunks point into
  // do not move.
  std::map<std::pair<std::string, int>, Effect> effects;  // (file, pitch step)
  std::set<std::string> unreadable;                       // files reported once already
  std::vector<Channel> channels = std::vector<Channel>(kChannels);
  unsigned lastId = 0;
  float effectsVolume = 1.0f;

  Mix_Music* music = nullptr;
  std::string musicFile;
  bool musicPaused = false;
  float musicVolume = 1.0f;
  // Music asked for before its file arrived: it starts when the file is there.
  struct AwaitedMusic {
    std::string file;
    bool loop = false;
    bool paused = false;
  };
  std::optional<AwaitedMusic> awaitedMusic;

  void reportUnreadable(const std::string& file) {
    // insert reports true only for a name not yet in the set, which limits the log to one line per
    // file.
    if (unreadable.insert(file).second) {
      errorLog("audio", "cannot read '" + file + "': " + Mix_GetError());
    }
  }

  Mix_Chunk* loadBase(const std::string& file) {
    const auto key = std::make_pair(file, kUnchangedPitchStep);
    if (auto it = effects.find(key); it != effects.end()) return it->second.chunk;
    SDL_RWops* io = SDL_RWFromFile(resolve(file).c_str(), "rb");
    // The 1 hands io to the mixer, which closes it even when loading fails. The loaded samples are
    // already in the device's format.
    Mix_Chunk* chunk = io != nullptr ? Mix_LoadWAV_RW(io, 1) : nullptr;
    // A missing file is remembered as missing, so a sound played every frame costs no disk read.
    effects[key].chunk = chunk;
    if (chunk == nullptr) reportUnreadable(file);
    return chunk;
  }

  // Pitches that round to the same step share one copy, resampled at the step's pitch rather than
  // the exact one asked for. The base comes first because each copy is made from it.
  Mix_Chunk* chunkFor(const std::string& file, float pitch) {
    Mix_Chunk* base = loadBase(file);
    const int step = pitchStep(pitch);
    if (base == nullptr || step == kUnchangedPitchStep || !sixteenBit) return base;
    const auto key = std::make_pair(file, step);
    if (auto it = effects.find(key); it != effects.end()) return it->second.chunk;
    Effect& pitched = effects[key];
    // alen counts bytes: 8820 bytes are 4410 samples, or 2205 frames on a stereo device.
    std::span<const std::int16_t> samples(reinterpret_cast<const std::int16_t*>(base->abuf),
                                          base->alen / sizeof(std::int16_t));
    pitched.resampled = resampleFrames(samples, deviceChannels, pitchOfStep(step));
    pitched.chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pitched.resampled.data()),
                          static_cast<Uint32>(pitched.resampled.size() * sizeof(std::int16_t)));
    return pitched.chunk != nullptr ? pitched.chunk : base;
  }

  void applyChannelVolume(int channel) {
    // The mixer holds one volume per channel, so the shared volume and the sound's gain are
    // multiplied first: 0.5 and 0.8 give 0.4.
    Mix_Volume(channel, mixerVolume(effectsVolume * channels[channel].gain));
  }
};

SdlAudioEngine::SdlAudioEngine(PathResolver resolve) : impl_(std::make_unique<Impl>()) {
  Impl& s = *impl_;
  s.resolve = resolve ? std::move(resolve) : [](const std::string& file) {
    return Director::instance().assetPath(file);
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reportSilence(SDL_GetError());
    return;
  }
  s.audioInitialised = true;
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    reportSilence(Mix_GetError());
    return;
  }
  int frequency = 0;
  Uint16 format = 0;
  // The device may settle on other values than those asked for, and resampling needs the real
  // channel count to keep left and right apart.
  Mix_QuerySpec(&frequency, &format, &s.deviceChannels);
  // Pitched copies are made for 16-bit devices only; others play effects at their own pitch.
  s.sixteenBit = format == AUDIO_S16SYS;
  Mix_AllocateChannels(kChannels);
  // Set last, so that each early return above leaves the engine silent.
  s.silent = false;
}

// Playback stops before the music and chunks are freed, and they are freed before the mixer
// closes. The resampled buffers go later, with impl_, so no chunk outlives its samples.
SdlAudioEngine::~SdlAudioEngine() {
  Impl& s = *impl_;
  if (!s.silent) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (s.music != nullptr) Mix_FreeMusic(s.music);
    for (auto& [key, effect] : s.effects) {
      if (effect.chunk != nullptr) Mix_FreeChunk(effect.chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (s.audioInitialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioEngine::isSilent() const { return impl_->silent; }

void SdlAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  Impl& s = *impl_;
  if (s.silent) return;
  // Comes before the arrival check, so the old track stops even when the new one has to wait.
  Mix_HaltMusic();
  s.awaitedMusic.reset();
  if (!Director::instance().assetArrived(file)) {
    s.awaitedMusic = Impl::AwaitedMusic{file, loop};
    return;
  }
  // Asking for the loaded file again skips the disk and restarts it from the beginning.
  if (s.music == nullptr || s.musicFile != file) {
    if (s.music != nullptr) Mix_FreeMusic(s.music);
    s.music = Mix_LoadMUS(s.resolve(file).c_str());
    s.musicFile = file;
  }
  s.musicPaused = false;
  if (s.music == nullptr) {
    s.reportUnreadable(file);
    s.musicFile.clear();
    return;
  }
  // Music counts plays, so 1 means once; Mix_PlayChannel counts repeats, so there once is 0.
  Mix_PlayMusic(s.music, loop ? -1 : 1);
  Mix_VolumeMusic(mixerVolume(s.musicVolume));
}

void SdlAudioEngine::playAwaitedMusic() {
  Impl& s = *impl_;
  if (!s.awaitedMusic || !Director::instance().assetArrived(s.awaitedMusic->file)) return;
  // A copy, because playBackgroundMusic resets awaitedMusic and would destroy the strings still
  // being read. The pause follows the start, since starting clears musicPaused.
  const Impl::AwaitedMusic awaited = *s.awaitedMusic;
  playBackgroundMusic(awaited.file, awaited.loop);
  if (awaited.paused) pauseBackgroundMusic();
}

void SdlAudioEngine::stopBackgroundMusic() {
  Impl& s = *impl_;
  if (s.silent) return;
  s.awaitedMusic.reset();
  Mix_HaltMusic();
  if (s.music != nullptr) Mix_FreeMusic(s.music);
  s.music = nullptr;
  s.musicFile.clear();
  s.musicPaused = false;
}

void SdlAudioEngine::pauseBackgroundMusic() {
  Impl& s = *impl_;
  // A waiting track has nothing to pause yet, so the wish is stored and carried out once it
  // starts.
  if (s.awaitedMusic) s.awaitedMusic->paused = true;
  if (s.silent || s.music == nullptr) return;
  Mix_PauseMusic();
  s.musicPaused = true;
}

void SdlAudioEngine::resumeBackgroundMusic() {
  Impl& s = *impl_;
  if (s.awaitedMusic) s.awaitedMusic->paused = false;
  if (s.silent || !s.musicPaused) return;
  Mix_ResumeMusic();
  s.musicPaused = false;
}

bool SdlAudioEngine::isBackgroundMusicPlaying() const {
  const Impl& s = *impl_;
  // Mix_PlayingMusic also counts paused music as playing, hence the separate flag.
  return !s.silent && s.music != nullptr && !s.musicPaused && Mix_PlayingMusic() != 0;
}

void SdlAudioEngine::setBackgroundMusicVolume(float volume) {
  Impl& s = *impl_;
  s.musicVolume = clampVolume(volume);
  if (!s.silent) Mix_VolumeMusic(mixerVolume(s.musicVolume));
}

float SdlAudioEngine::getBackgroundMusicVolume() const { return impl_->musicVolume; }

// Returns the sound's id, or 0 when nothing plays: a silent engine, an empty name, an unreadable
// file or no free channel.
unsigned SdlAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                    float gain) {
  Impl& s = *impl_;
  if (s.silent || file.empty()) return 0;
  Mix_Chunk* chunk = s.chunkFor(file, pitch);
  if (chunk == nullptr) return 0;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return 0;
  Impl::Channel& state = s.channels[channel];
  // Overwriting the id retires the handle of the sound that used this channel before, so a late
  // stopEffect with it cannot cut off the new one.
  state.id = ++s.lastId;
  state.gain = clampVolume(gain);
  s.applyChannelVolume(channel);
  // Panning stays on a channel until changed, so every play sets it (255/255 removes it).
  const PanGains g = panGains(pan);
  Mix_SetPanning(channel, g.left, g.right);
  return state.id;
}

void SdlAudioEngine::stopEffect(unsigned id) {
  Impl& s = *impl_;
  // 0 marks channels without a handle, so searching for it would match those.
  if (s.silent || id == 0) return;
  for (int ch = 0; ch < kChannels; ++ch) {
    if (s.channels[ch].id == id) {
      Mix_HaltChannel(ch);
      s.channels[ch].id = 0;
    }
  }
}

void SdlAudioEngine::stopAllEffects() {
  Impl& s = *impl_;
  if (s.silent) return;
  Mix_HaltChannel(-1);
  for (auto& ch : s.channels) ch.id = 0;
}

void SdlAudioEngine::pauseAllEffects() {
  if (!impl_->silent) Mix_Pause(-1);
}

void SdlAudioEngine::resumeAllEffects() {
  if (!impl_->silent) Mix_Resume(-1);
}

void SdlAudioEngine::setEffectsVolume(float volume) {
  Impl& s = *impl_;
  s.effectsVolume = clampVolume(volume);
  if (s.silent) return;
  // Sounds already playing change too, each keeping its own gain.
  for (int ch = 0; ch < kChannels; ++ch) s.applyChannelVolume(ch);
}

float SdlAudioEngine::getEffectsVolume() const { return impl_->effectsVolume; }

bool SdlAudioEngine::isEffectPlaying(unsigned id) const {
  const Impl& s = *impl_;
  if (s.silent || id == 0) return false;
  for (int ch = 0; ch < kChannels; ++ch) {
    // A paused effect still counts as playing, because Mix_Playing does not look at pauses.
    if (s.channels[ch].id == id) return Mix_Playing(ch) != 0;
  }
  return false;
}

std::size_t SdlAudioEngine::cachedEffectCount() const {
  std::size_t n = 0;
  // Entries for unreadable files hold no chunk and are left out. A file played only at a changed
  // pitch on a 16-bit device counts twice, as base and as copy.
  for (const auto& [key, effect] : impl_->effects) n += effect.chunk != nullptr ? 1 : 0;
  return n;
}

}  // namespace engine::sdl
