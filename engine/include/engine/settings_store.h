#pragma once
// The player's progress: a small key-value store kept in one file in the user's data folder.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/result.h"

namespace engine {

/// Typed key-value store backed by one file; main thread only (no locking inside).
///
/// The folder of the file belongs to one running program at a time: the first store on it takes
/// an advisory lock that lasts while any store of that program uses the folder, and the kernel
/// drops it when the program ends, however it ends. Stores of the same program share the lock.
class SettingsStore {
 public:
  /// Takes the folder's lock and loads `file` now; a missing file gives an empty store, a damaged
  /// one (or anything but a regular file) is set aside first. Temporary files of killed flushes
  /// are removed. A folder that is missing is locked at the first flush, which makes it.
  explicit SettingsStore(std::filesystem::path file);

  /// $XDG_DATA_HOME/quillmoor/settings.dat, else $HOME/.local/share/quillmoor/settings.dat.
  static std::filesystem::path defaultFile();

  /// The file this store loads from and flushes to.
  const std::filesystem::path& file() const { return file_; }

  /// Empty unless another running program holds the folder; then the one line that says so, for
  /// the player. Such a store has read nothing, changes nothing on disk and fails every flush:
  /// a program that gets one stops rather than play on progress it cannot keep.
  const std::string& heldElsewhere() const { return heldElsewhere_; }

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
  /// that could not be set aside is never written over, nor is a folder that another program
  /// holds: every flush then fails. Nor does it write a file larger than the loader accepts: that
  /// flush fails and the file stays as it was.
  bool flush();

  /// Called after every flush that wrote the file (a platform whose files live in memory until
  /// it copies them to lasting storage, as a web page's do, copies them then). None by default.
  void setAfterWrite(std::function<void()> hook) { afterWrite_ = std::move(hook); }

  /// One stored value; the alternative says which type it was written with.
  using Value = std::variant<bool, int, float, std::string>;

 private:
  void set(std::string_view key, Value value);
  void load();
  bool holdFolder();
  Result<> write();

  std::filesystem::path file_;
  std::shared_ptr<const void> folderHold_;
  std::string heldElsewhere_;
  bool lockProblemTold_ = false;
  std::map<std::string, Value, std::less<>> entries_;
  bool unsaved_ = false;  // the game rewrites unchanged keys, each followed by a flush
  bool failing_ = false;  // the last flush failed, and that was reported
  bool keptInPlace_ = false;
  std::function<void()> afterWrite_;
};

}  // namespace engine
