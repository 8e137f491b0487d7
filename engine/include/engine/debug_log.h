#pragma once
// A tagged debug log. Lines go to one process-wide sink: stderr by default, silent or captured
// in tests.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Receives each line; called under the log's lock, one line at a time, so it must not log.
using LogSink = std::function<void(std::string_view tag, std::string_view message)>;

/// Sends one line to the current sink; safe from any thread.
void debugLog(std::string_view tag, std::string_view message);

/// Installs `sink` (an empty one restores the stderr default, "tag: message") and returns the
/// one it replaces. Once this returns, the old sink is no longer running.
LogSink setLogSink(LogSink sink);

/// Installs a sink that drops every line.
void quietLog();

/// One line as debugLog() received it.
struct LogLine {
  std::string tag;      ///< the tag
  std::string message;  ///< the message
  bool operator==(const LogLine&) const = default;
};

/// Records every line logged while it lives, then puts the previous sink back. Nest them in
/// stack order only.
class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  /// Lines captured so far, oldest first.
  std::vector<LogLine> lines() const;

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  LogSink previous_;
};

}  // namespace engine
