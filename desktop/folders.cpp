#include "folders.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <unistd.h>

namespace desktop {

namespace {

std::string makeFolder(const std::filesystem::path& folder, const char* option) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!ec && !std::filesystem::is_directory(folder, ec)) {
    ec = std::make_error_code(std::errc::not_a_directory);
  }
  if (!ec) return {};
  std::string sentence = option;
  sentence += " folder ";
  sentence += folder.string();
  sentence += " cannot be made: ";
  sentence += ec.message();
  return sentence;
}

}  // namespace

std::string prepareFolders(const CommandLine& options) {
  if (!options.screenshotDir.empty()) {
    if (std::string error = makeFolder(options.screenshotDir, "--screenshot"); !error.empty()) {
      return error;
    }
    if (::access(options.screenshotDir.c_str(), W_OK | X_OK) != 0) {
      std::string sentence = "--screenshot folder ";
      sentence += options.screenshotDir.string();
      sentence += " cannot be written: ";
      sentence += std::strerror(errno);
      return sentence;
    }
  }
  if (!options.dataDir.empty()) return makeFolder(options.dataDir, "--data-dir");
  return {};
}

}  // namespace desktop
