#pragma once
// The engine's one log. Lines go to one process-wide sink: stderr by default ("tag: message"),
// quiet or captured in tests.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How much a line matters. Debug lines are chatter that a quiet run drops; error lines say that
/// something failed (or works again after failing) and are never dropped by quietLog().
enum class LogLevel { kDebug, kError };

/// Receives each line; called under the log's lock, one line at a time, so it must not log.
using LogSink = std::function<void(LogLevel level, std::string_view tag, std::string_view message)>;

/// Sends one debug line to the current sink; safe from any thread.
void debugLog(std::string_view tag, std::string_view message);

/// Sends one error line to the current sink; safe from any thread.
void errorLog(std::string_view tag, std::string_view message);

/// Installs `sink` (an empty one restores the stderr default) and returns the one it replaces.
/// Once this returns, the old sink is no longer running.
LogSink setLogSink(LogSink sink);

/// Installs a sink that drops debug lines and writes error lines to stderr.
void quietLog();

/// One line as the log received it.
struct LogLine {
  std::string tag;                    ///< the tag
  std::string message;                ///< the message
  LogLevel level = LogLevel::kDebug;  ///< how much it matters
  bool operator==(const LogLine&) const = default;
};

/// Records every line logged while it lives, of both levels, then puts the previous sink back.
/// Nest them in stack order only.
class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

  /// Lines captured so far, oldest first.
  std::vector<LogLine> lines() const;
  /// The error lines captured so far, oldest first.
  std::vector<LogLine> errors() const;

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  LogSink previous_;
};

}  // namespace engine
