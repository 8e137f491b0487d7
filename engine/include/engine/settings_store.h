#pragma once
// The player's progress: a small key-value store kept in one file in the user's data folder.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Typed key-value store backed by one file; main thread only (no locking inside).
class SettingsStore {
 public:
  /// Loads `file` now; a missing file gives an empty store, a damaged one (or anything but a
  /// regular file) is set aside first. Temporary files of killed flushes are removed.
  explicit SettingsStore(std::filesystem::path file);

  /// $XDG_DATA_HOME/quillmoor/settings.dat, else $HOME/.local/share/quillmoor/settings.dat.
  static std::filesystem::path defaultFile();

  /// The file this store loads from and flushes to.
  const std::filesystem::path& file() const { return file_; }

  /// The bool stored under `key`, or `def` when absent or stored with another type.
  bool getBool(std::string_view key, bool def = false) const;
  /// The int stored under `key`, or `def` when absent or stored with another type.
  int getInt(std::string_view key, int def = 0) const;
  /// The float stored under `key`, or `def` when absent or stored with another type.
  float getFloat(std::string_view key, float def = 0.0f) const;
  /// The string stored under `key`, or `def` when absent or stored with another type.
  std::string getString(std::string_view key, std::string def = {}) const;

  /// Stores a bool in memory (replacing any value of any type); flush() makes it last.
  void setBool(std::string_view key, bool value);
  /// Stores an int in memory (replacing any value of any type); flush() makes it last.
  void setInt(std::string_view key, int value);
  /// Stores a float in memory (replacing any value of any type); flush() makes it last.
  void setFloat(std::string_view key, float value);
  /// Stores a string of any bytes in memory (replacing any value of any type).
  void setString(std::string_view key, std::string value);

  /// True when `key` holds a value of any type.
  bool has(std::string_view key) const;
  /// Every key, sorted bytewise.
  std::vector<std::string> keys() const;
  /// Removes every entry in memory; the file changes only at the next flush().
  void clear();

  /// Writes every entry crash-safely; false on an I/O error. Never throws. Logs as errors the
  /// first failure of a run of them and, in one more line, the flush that works again. Skips the
  /// disk when nothing has changed since the last successful flush or the load. A damaged file
  /// that could not be set aside is never written over: every flush then fails.
  bool flush();

  /// Called after every flush that wrote the file (a platform whose files live in memory until
  /// it copies them to lasting storage, as a web page's do, copies them then). None by default.
  void setAfterWrite(std::function<void()> hook) { afterWrite_ = std::move(hook); }

  /// One stored value; the alternative says which type it was written with.
  using Value = std::variant<bool, int, float, std::string>;

 private:
  void set(std::string_view key, Value value);
  void load();

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> entries_;
  bool unsaved_ = false;  // the game rewrites unchanged keys, each followed by a flush
  bool failing_ = false;  // the last flush failed, and that was reported
  bool keptInPlace_ = false;
  std::function<void()> afterWrite_;
};

}  // namespace engine
