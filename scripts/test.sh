#!/usr/bin/env bash
# Checks the C++ formatting, builds everything and runs every test.
# Usage: scripts/test.sh [preset]  (debug | release | asan-ubsan)
# With the default preset it also builds, optimised, what the README runs from build/release:
# the player that scripts/play.sh starts, the autoplayer and the benchmarks (so an optimised-build
# warning cannot break them unnoticed either), and the Debian package, which it installs into a
# scratch root and checks (scripts/package_test.sh); the narrow lint (scripts/lint.sh); and the
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer (preset asan-ubsan).
# Then it builds the web version and plays it in headless Chromium (scripts/web_test.sh;
# QUILL_SKIP_WEB=1 leaves that out).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-debug}
scripts/setup.sh
scripts/check_format.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
if [ "$preset" = debug ]; then
  cmake --preset release
  cmake --build --preset release --target quillmoor quillmoor_autoplay benchmarks
  scripts/package_test.sh
  scripts/lint.sh
  cmake --preset asan-ubsan
  cmake --build --preset asan-ubsan
  ctest --preset asan-ubsan
fi
if [ "$preset" = debug ] && [ "${QUILL_SKIP_WEB:-0}" != 1 ]; then
  scripts/web_test.sh
fi
