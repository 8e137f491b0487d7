#pragma once
// The engine's preconditions: where a caller breaks one, a debug build stops at once with a
// message saying which; a release build compiles the check out (the condition is not evaluated).

#include <cstdio>
#include <cstdlib>

namespace engine::detail {

/// Prints "file:line: engine precondition broken: message (condition)" on stderr and aborts.
/// Straight to stderr rather than through the log: the process is about to stop, and a sink a
/// test installed would swallow the only line that says why.
[[noreturn]] inline void preconditionBroken(const char* condition, const char* message,
                                            const char* file, int line) {
  std::fprintf(stderr, "%s:%d: engine precondition broken: %s (%s)\n", file, line, message,
               condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine::detail

#ifdef NDEBUG
#define ENGINE_ASSERT(condition, message) static_cast<void>(sizeof((condition) ? true : false))
#else
#define ENGINE_ASSERT(condition, message) \
  ((condition) ? static_cast<void>(0)     \
               : ::engine::detail::preconditionBroken(#condition, message, __FILE__, __LINE__))
#endif
