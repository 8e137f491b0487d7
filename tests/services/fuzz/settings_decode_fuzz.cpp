// Any bytes may sit in the player's settings file; the decoder must never crash on them, and
// whatever it accepts must survive being written and read back unchanged.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings_file_format.h"

namespace {

void check(std::string_view bytes) {
  const auto decoded = engine::settings_file::decode(bytes);
  if (!decoded) return;
  const std::string written = engine::settings_file::encode(*decoded);
  const auto reread = engine::settings_file::decode(written);
  if (!reread || engine::settings_file::encode(*reread) != written) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  check(input);
  // Random bytes almost never carry a right checksum, which would leave the line parser behind
  // it unexplored; so the same bytes are also tried as a body with a correct end line.
  const auto lines = static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n'));
  check(engine::settings_file::seal(input, lines > 0 ? lines - 1 : 0));
  return 0;
}
