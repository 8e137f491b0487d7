#!/usr/bin/env bash
# Checks the C++ formatting, builds everything and runs every test.
# Usage: scripts/test.sh [preset]  (debug | release | asan-ubsan)
# With the default preset it also builds the release player that scripts/play.sh runs, so an
# optimised-build warning cannot break the play command unnoticed.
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
  cmake --build --preset release --target quillmoor
fi
