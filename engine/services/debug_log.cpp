/*
 * Routes each log line, under one process-wide lock, to the installed sink or, when there is none,
 * to stderr. Swapping the sink takes that same lock, so a swap waits for a line in progress. A
 * scoped capture builds on the swap: it installs a sink that collects lines and puts the former
 * one back when it ends.
 */
#include "engine/debug_log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  LogSink sink;  // empty: the stderr default
};

LogState& logState() {
  // Never destroyed, so a line logged from a static destructor still has somewhere to go.
  static LogState* state = new LogState;
  return *state;
}

void writeToStderr(std::string_view tag, std::string_view message) {
  std::string line;
  // The 3 covers the colon, the space and the line end: tag "ads" with message "ok" needs 3 + 2 +
  // 3 = 8 bytes.
  line.reserve(tag.size() + message.size() + 3);
  line.append(tag).append(": ").append(message).push_back('\n');
  // One write per line keeps lines from different threads whole.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void send(LogLevel level, std::string_view tag, std::string_view message) {
  LogState& state = logState();
  // Held while the sink runs, so a sink must neither log nor call setLogSink(), which would take
  // this mutex again.
  std::lock_guard lock(state.mutex);
  if (state.sink) {
    state.sink(level, tag, message);
  } else {
    writeToStderr(tag, message);
  }
}

}  // namespace

void debugLog(std::string_view tag, std::string_view message) {
  send(LogLevel::kDebug, tag, message);
}

void errorLog(std::string_view tag, std::string_view message) {
  send(LogLevel::kError, tag, message);
}

LogSink setLogSink(LogSink sink) {
  LogState& state = logState();
  std::lock_guard lock(state.mutex);
  // Handing the old sink back lets a caller restore it later; passing an empty one brings back the
  // stderr default.
  LogSink previous = std::move(state.sink);
  state.sink = std::move(sink);
  return previous;
}

void quietLog() {
  setLogSink([](LogLevel level, std::string_view tag, std::string_view message) {
    if (level == LogLevel::kError) writeToStderr(tag, message);
  });
}

ScopedLogCapture::ScopedLogCapture()
    : previous_(setLogSink([this](LogLevel level, std::string_view tag, std::string_view message) {
        std::lock_guard lock(mutex_);
        lines_.push_back({std::string(tag), std::string(message), level});
      })) {}

// Nested captures must end in reverse order: the inner one restores the outer one's sink, which
// points at the outer object.
ScopedLogCapture::~ScopedLogCapture() { setLogSink(std::move(previous_)); }

std::vector<LogLine> ScopedLogCapture::lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<LogLine> ScopedLogCapture::errors() const {
  std::lock_guard lock(mutex_);
  std::vector<LogLine> errors;
  for (const LogLine& line : lines_) {
    if (line.level == LogLevel::kError) errors.push_back(line);
  }
  return errors;
}

}  // namespace engine
