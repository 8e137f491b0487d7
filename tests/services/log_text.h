#pragma once
// The error lines a capture holds, printed as the default sink prints them, for tests that read
// a report as text.

#include <string>

#include "engine/debug_log.h"

namespace engine::testing {

/// "tag: message\n" for each error line `log` has captured, oldest first.
inline std::string errorText(const ScopedLogCapture& log) {
  std::string text;
  for (const LogLine& line : log.errors()) text += line.tag + ": " + line.message + "\n";
  return text;
}

}  // namespace engine::testing
