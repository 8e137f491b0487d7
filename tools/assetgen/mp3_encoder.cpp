/*
 * Turns a track into a complete mono MP3 in memory and then writes it to disk in one go. The
 * samples become 16-bit values, one encode call and one flush produce the stream, and the info
 * frame is copied over its start. The info frame must come after the flush, because its contents
 * depend on the whole stream. Failures are thrown as std::runtime_error.
 */
#include "mp3_encoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <lame/lame.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

// Closes the encoder on every way out of encodeMp3, including the throws between configuring and
// writing.
struct LameDeleter {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using Lame = std::unique_ptr<lame_global_flags, LameDeleter>;

// Settings must be made before lame_init_params, which checks them together and fixes them for the
// encoder's life.
Lame configured(int kbps) {
  Lame lame(lame_init());
  if (!lame) throw std::runtime_error("LAME: cannot start the encoder");
  lame_set_num_channels(lame.get(), 1);
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_mode(lame.get(), MONO);
  lame_set_VBR(lame.get(), vbr_off);
  lame_set_brate(lame.get(), kbps);
  lame_set_findReplayGain(lame.get(), 0);
  if (lame_init_params(lame.get()) < 0) {
    throw std::runtime_error("LAME: " + std::to_string(kbps) + " kbps mono is refused");
  }
  return lame;
}

// 16-bit samples, rounded as a WAV file would hold them.
std::vector<short> pcm16(const Track& track) {
  std::vector<short> out;
  out.reserve(track.size());
  for (float s : track.samples()) {
    // Clamping first keeps loud samples from wrapping round in a short: 1.5 becomes 32767, -1.5
    // becomes -32767, and 0.5 rounds to 16384.
    out.push_back(static_cast<short>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)));
  }
  return out;
}

}  // namespace

void encodeMp3(const Track& track, const std::string& path, int kbps) {
  Lame lame = configured(kbps);
  const std::vector<short> pcm = pcm16(track);
  // LAME's own worst case for one call: 1.25 bytes a sample and 7200 more.
  std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200);
  const int bytes =
      lame_encode_buffer(lame.get(), pcm.data(), nullptr, static_cast<int>(pcm.size()), mp3.data(),
                         static_cast<int>(mp3.size()));
  if (bytes < 0) throw std::runtime_error("LAME: encoding failed for " + path);
  std::vector<unsigned char> tail(7200);
  // The encoder holds back samples until a frame is full; the flush pads and emits the last ones,
  // without which the sound's end would be cut off.
  const int flushed = lame_encode_flush(lame.get(), tail.data(), static_cast<int>(tail.size()));
  if (flushed < 0) throw std::runtime_error("LAME: flushing failed for " + path);
  mp3.resize(static_cast<std::size_t>(bytes));
  mp3.insert(mp3.end(), tail.begin(), tail.begin() + flushed);

  // The first frame was kept free for the info frame, known only now.
  std::vector<unsigned char> info(2880);
  const std::size_t infoBytes = lame_get_lametag_frame(lame.get(), info.data(), info.size());
  if (infoBytes > mp3.size()) throw std::runtime_error("LAME: no room for the info frame");
  std::copy_n(info.begin(), infoBytes, mp3.begin());

  // Opened only after encoding has succeeded, so a LAME error leaves an earlier file at this path
  // untouched.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
