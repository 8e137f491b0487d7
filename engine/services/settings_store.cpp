#include "engine/settings_store.h"

#include <cstdlib>
#include <exception>
#include <utility>

#include "durable_file.h"
#include "engine/debug_log.h"
#include "settings_file_format.h"

namespace engine {
namespace {

// Far above any real progress file; a bigger one is damage, and loading it could exhaust memory.
constexpr std::size_t kMaxFileBytes = 16u << 20;

// What happens to the player's progress is always worth a line: errors, never dropped.
void report(const std::string& message) { errorLog("settings", message); }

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
  const std::filesystem::path tail = std::filesystem::path("quillmoor") / "settings.dat";
  // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    return std::filesystem::path(xdg) / tail;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / tail;
  }
  return tail;  // no home at all: the current folder is the only place left
}

void SettingsStore::load() {
  durable_file::removeStaleTemporaries(file_);
  const auto read = durable_file::readWhole(file_, kMaxFileBytes);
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

bool SettingsStore::flush() {
  if (!unsaved_) return true;
  Result<> written = fail(file_.string() + " is a damaged store kept in place");
  if (!keptInPlace_) {
    try {
      written = durable_file::replaceAtomically(file_, settings_file::encode(entries_));
    } catch (const std::exception& e) {
      written = fail(e.what());
    }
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
