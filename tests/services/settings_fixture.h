#pragma once
// Small file helpers shared by the settings tests.

#include <fstream>
#include <sstream>
#include <string>

#include "engine/settings_store.h"

namespace engine::testing {

/// The whole content of `file`, as bytes.
inline std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

/// Replaces `file` with exactly `bytes`.
inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

/// Bytes of a valid store file with a few entries of every type, as the game would leave it.
inline std::string validFileBytes(const std::filesystem::path& scratch) {
  SettingsStore settings(scratch);
  settings.setBool("PG_FirstTimeLaunch", true);
  settings.setInt("WhichJarCome", 12);
  settings.setFloat("volume", 0.2f);
  settings.setString("name with spaces", "line\nbreak");
  settings.flush();
  return readBytes(scratch);
}

}  // namespace engine::testing
