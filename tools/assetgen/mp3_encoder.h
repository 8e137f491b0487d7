#pragma once
// MP3 files of the synthesised sounds, through the LAME library: mono, constant bit rate, with
// LAME's info frame at the start (it carries the encoder delay, so players trim the silence).

#include <string>

#include "synth.h"

namespace assetgen {

/// Encodes `track` at `kbps` into `path`. Throws std::runtime_error on failure.
void encodeMp3(const Track& track, const std::string& path, int kbps);

}  // namespace assetgen
