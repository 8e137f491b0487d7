// Any bytes may sit in the player's settings file; the decoder must never crash on them, and
// whatever it accepts must be exactly what the encoder writes for those entries.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "settings_file_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto decoded = engine::settings_file::decode(bytes);
  if (decoded.problem.empty() && engine::settings_file::encode(decoded.entries) != bytes) {
    std::abort();
  }
  return 0;
}
