#include "engine/settings_store.h"

#include <cstdlib>
#include <exception>
#include <utility>

#include "durable_file.h"
#include "engine/debug_log.h"
#include "folder_lock.h"
#include "settings_file_format.h"

namespace engine {
namespace {

// What happens to the player's progress is always worth a line: errors, never dropped.
void report(const std::string& message) { errorLog("settings", message); }

std::filesystem::path folderOf(const std::filesystem::path& file) {
  const auto parent = file.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

template <typename T>
T read(const std::map<std::string, SettingsStore::Value, std::less<>>& entries,
       std::string_view key, T def) {
  const auto found = entries.find(key);
  if (found == entries.end()) return def;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  return def;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) { load(); }

std::filesystem::path SettingsStore::defaultFile() {
  std::filesystem::path tail = std::filesystem::path("quillmoor") / "settings.dat";
  // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return std::filesystem::path(xdg) / tail;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / tail;
  }
  return tail;  // no home at all: the current folder is the only place left
}

// True when this program may write the folder: it holds its lock, or the folder is missing (it
// is locked once a flush makes it) or cannot be locked at all (said once; the program then goes
// on as it would without the lock). False, for good, once another program was found to hold it.
bool SettingsStore::holdFolder() {
  if (!heldElsewhere_.empty()) return false;
  if (folderHold_) return true;
  const std::filesystem::path folder = folderOf(file_);
  folder_lock::Taken taken = folder_lock::take(folder);
  if (taken.hold) {
    folderHold_ = std::move(taken.hold);
    return true;
  }
  if (taken.heldElsewhere) {
    heldElsewhere_ = "the data folder " + folder.string() +
                     " is in use by another running copy of the game (two would overwrite each "
                     "other's progress); close that one first";
    return false;
  }
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec) && !std::exchange(lockProblemTold_, true)) {
    report(taken.problem + "; another copy of the game on the same folder would go unnoticed");
  }
  return true;
}

void SettingsStore::load() {
  // Another program's progress is not this one's to read, clean or set aside.
  if (!holdFolder()) return;
  durable_file::removeStaleTemporaries(file_);
  const auto read = durable_file::readWhole(file_, settings_file::kMaxBytes);
  if (read && !read->has_value()) return;

  std::string problem;
  if (!read) {
    problem = "could not be read: " + read.error();
  } else {
    auto decoded = settings_file::decode(**read);
    if (decoded) {
      entries_ = std::move(*decoded);
      return;
    }
    problem = decoded.error();
  }

  const auto copy = durable_file::setAside(file_);
  if (copy) {
    report(file_.string() + " is damaged (" + problem + "); kept it as " + copy->string() +
           " and started from defaults");
  } else {
    // Whatever it holds may be all the player has: never write over it.
    keptInPlace_ = true;
    report(file_.string() + " is damaged (" + problem + ") and could not be set aside (" +
           copy.error() + "); started from defaults and will not save over it");
  }
}

bool SettingsStore::getBool(std::string_view key, bool def) const {
  return read(entries_, key, def);
}

int SettingsStore::getInt(std::string_view key, int def) const { return read(entries_, key, def); }

float SettingsStore::getFloat(std::string_view key, float def) const {
  return read(entries_, key, def);
}

std::string SettingsStore::getString(std::string_view key, std::string def) const {
  return read(entries_, key, std::move(def));
}

void SettingsStore::set(std::string_view key, Value value) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) {
    entries_.emplace(std::string(key), std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  unsaved_ = true;
}

void SettingsStore::setBool(std::string_view key, bool value) { set(key, value); }
void SettingsStore::setInt(std::string_view key, int value) { set(key, value); }
void SettingsStore::setFloat(std::string_view key, float value) { set(key, value); }
void SettingsStore::setString(std::string_view key, std::string value) {
  set(key, std::move(value));
}

bool SettingsStore::has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

std::vector<std::string> SettingsStore::keys() const {
  std::vector<std::string> sorted;
  sorted.reserve(entries_.size());
  for (const auto& [key, value] : entries_) sorted.push_back(key);
  return sorted;
}

void SettingsStore::clear() {
  if (!entries_.empty()) unsaved_ = true;
  entries_.clear();
}

Result<> SettingsStore::write() {
  if (keptInPlace_) return fail(file_.string() + " is a damaged store kept in place");
  const std::string bytes = settings_file::encode(entries_);
  // A file the next start would refuse loses everything; the one on disk is kept instead.
  if (bytes.size() > settings_file::kMaxBytes) {
    return fail(file_.string() + " would grow to " + std::to_string(bytes.size()) +
                " bytes, past the " + std::to_string(settings_file::kMaxBytes) +
                " a store may hold; kept the file as it was");
  }
  // The folder is made (and locked) before anything is written in it.
  std::error_code ec;
  std::filesystem::create_directories(folderOf(file_), ec);
  if (!holdFolder()) return fail(heldElsewhere_);
  return durable_file::replaceAtomically(file_, bytes);
}

bool SettingsStore::flush() {
  if (!unsaved_) return true;
  Result<> written;
  try {
    written = write();
  } catch (const std::exception& e) {
    written = fail(e.what());
  }
  if (written) {
    unsaved_ = false;
    // One line when saving works again after a failure; a game flushes after every write.
    if (std::exchange(failing_, false)) report("saving works again: " + file_.string());
    if (afterWrite_) afterWrite_();
    return true;
  }
  if (!std::exchange(failing_, true)) {
    report("flush failed, progress not saved: " + written.error());
  }
  return false;
}

}  // namespace engine
