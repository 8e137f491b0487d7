#!/usr/bin/env bash
# Builds the game and plays it in a window (or headless: scripts/play.sh --headless --seconds 10).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quillmoor
exec build/release/desktop/quillmoor "$@"
