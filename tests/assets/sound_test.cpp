// The sounds decode to what the game needs: nothing clips, the music is a long loop that joins
// without a click, the pour lasts about a second.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace {

const std::string kAssets = QUILL_TEST_ASSET_DIR;
constexpr int kRate = 44100;

class Sounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }
  // Decoded samples in -1..1 (mono).
  static std::vector<double> decode(const std::string& name) {
    std::vector<double> out;
    Mix_Chunk* chunk = Mix_LoadWAV((kAssets + "/" + name).c_str());
    if (!chunk) return out;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    const std::size_t count = chunk->alen / 2;
    for (std::size_t i = 0; i < count; i += static_cast<std::size_t>(channels)) {
      out.push_back(samples[i] / 32768.0);
    }
    Mix_FreeChunk(chunk);
    return out;
  }
};

double peak(const std::vector<double>& s, std::size_t from, std::size_t to) {
  double p = 0;
  for (std::size_t i = from; i < to && i < s.size(); ++i) p = std::max(p, std::abs(s[i]));
  return p;
}

TEST_F(Sounds, EveryEffectIsAudibleAndNoneClips) {
  const struct {
    const char* name;
    double minSeconds, maxSeconds;
  } cases[] = {{"tap button.mp3", 0.05, 0.4},   {"drop1 (2).mp3", 0.1, 0.6},
               {"put_in_fridge.mp3", 0.8, 1.3}, {"Effect_star.mp3", 0.3, 1.2},
               {"tool_particle.mp3", 0.3, 1.2}, {"cheer.mp3", 1.0, 3.0},
               {"jar_lost.mp3", 0.5, 1.2},      {"PufferFishBGMusic.mp3", 30, 40}};
  for (const auto& c : cases) {
    const std::vector<double> s = decode(c.name);
    ASSERT_FALSE(s.empty()) << c.name;
    const double seconds = static_cast<double>(s.size()) / kRate;
    EXPECT_GE(seconds, c.minSeconds) << c.name;
    EXPECT_LE(seconds, c.maxSeconds) << c.name;
    const double loudest = peak(s, 0, s.size());
    EXPECT_GT(loudest, 0.3) << c.name << " is too quiet";
    EXPECT_LT(loudest, 0.98) << c.name << " clips";
  }
}

TEST_F(Sounds, MusicLoopJoinsWithoutAClick) {
  const std::vector<double> s = decode("PufferFishBGMusic.mp3");
  ASSERT_GT(s.size(), static_cast<std::size_t>(30 * kRate));
  // Both ends meet near silence, whether or not the decoder trims the encoder's padding.
  const std::size_t edge = kRate / 500;  // 2 ms
  EXPECT_LT(peak(s, 0, edge), 0.03);
  EXPECT_LT(peak(s, s.size() - edge, s.size()), 0.03);
  EXPECT_LT(std::abs(s.back() - s.front()), 0.02);
  // And the music itself keeps playing through the middle.
  EXPECT_GT(peak(s, s.size() / 2, s.size() / 2 + kRate), 0.1);
}

}  // namespace
