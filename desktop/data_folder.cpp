/*
 * Picks the folder the game data is read from by testing candidates in order with refusal(), whose
 * empty answer means the folder will do. A folder given with --assets is the only candidate.
 * Otherwise the installed place and then the build tree's are tried, and the reasons they were
 * refused gather into one error sentence.
 */
#include "data_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace desktop {

namespace {

// Why `folder` is no data folder, or empty when it is one.
std::string refusal(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    if (ec) return ec.message();
    return std::filesystem::exists(folder, ec) ? "not a folder" : std::strerror(ENOENT);
  }
  const std::filesystem::path mark = folder / kDataFolderMark;
  std::FILE* file = std::fopen(mark.c_str(), "rb");
  if (file == nullptr) return std::string(kDataFolderMark) + ": " + std::strerror(errno);
  // Opening a folder of that name works; reading it does not.
  char first = 0;
  const bool read = std::fread(&first, 1, 1, file) == 1;
  // Closing the file may change errno, so the read's error is kept first.
  const int readError = errno;
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (read) return {};
  // A failed read without the error flag is the end of the file: the mark is there but holds
  // nothing.
  return std::string(kDataFolderMark) + ": " + (failed ? std::strerror(readError) : "empty");
}

}  // namespace

engine::Result<std::filesystem::path> findDataFolder(const DataFolderSearch& search) {
  if (!search.named.empty()) {
    const std::string why = refusal(search.named);
    if (why.empty()) return search.named;
    return engine::fail("--assets folder " + search.named.string() + " holds no game data (" + why +
                        ")");
  }
  std::vector<std::filesystem::path> places;
  if (!search.executable.empty() && !search.fromExecutable.empty()) {
    // Works on the text alone: /opt/q/bin/player with ../share/q gives /opt/q/share/q, and no link
    // is followed.
    places.push_back((search.executable.parent_path() / search.fromExecutable).lexically_normal());
  }
  std::error_code ec;
  // equivalent() compares the folders themselves, not their spelling, and gives false on an error.
  // An unknown executable counts as in the build tree, since the installed place cannot be worked
  // out without it.
  const bool inBuildTree =
      search.executable.empty() ||
      std::filesystem::equivalent(search.executable.parent_path(), search.builtIn, ec);
  if (!search.buildTree.empty() && inBuildTree) places.push_back(search.buildTree);
  std::string looked;
  for (const std::filesystem::path& place : places) {
    const std::string why = refusal(place);
    if (why.empty()) return place;
    looked += looked.empty() ? "" : ", ";
    looked += place.string() + " (" + why + ")";
  }
  return engine::fail("no game data found; looked in " + looked +
                      "; reinstall the game or name its data folder with --assets DIR");
}

std::filesystem::path runningExecutable() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self;
}

}  // namespace desktop
