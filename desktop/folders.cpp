/*
 * Makes the folders named by --screenshot and --data-dir, parents included, and turns the first
 * failure into one sentence that names the option and the folder. Options left empty are skipped.
 */
#include "folders.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <unistd.h>

namespace desktop {

namespace {

engine::Result<> makeFolder(const std::filesystem::path& folder, const char* option) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Something other than a folder may already have this name, so success is believed only once the
  // path proves to be a folder.
  if (!ec && !std::filesystem::is_directory(folder, ec)) {
    ec = std::make_error_code(std::errc::not_a_directory);
  }
  if (!ec) return {};
  std::string sentence = option;
  sentence += " folder ";
  sentence += folder.string();
  sentence += " cannot be made: ";
  sentence += ec.message();
  return engine::fail(sentence);
}

}  // namespace

engine::Result<> prepareFolders(const CommandLine& options) {
  if (!options.screenshotDir.empty()) {
    if (auto made = makeFolder(options.screenshotDir, "--screenshot"); !made) return made;
    // Adding a file to a folder takes both write and search permission, and a folder that was
    // already there may lack either.
    if (::access(options.screenshotDir.c_str(), W_OK | X_OK) != 0) {
      std::string sentence = "--screenshot folder ";
      sentence += options.screenshotDir.string();
      sentence += " cannot be written: ";
      sentence += std::strerror(errno);
      return engine::fail(sentence);
    }
  }
  if (!options.dataDir.empty()) return makeFolder(options.dataDir, "--data-dir");
  return {};
}

}  // namespace desktop
