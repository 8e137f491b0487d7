#!/usr/bin/env bash
# Regenerates docs/jars.md, the solvability table of the jars: every jar a level can draw, played
# by the autoplayer with every pour from 10 to 150 fish. Run it after changing the jar or cap
# shapes, the physics or the pour; the level tests check the table against the game.
# Usage: scripts/jars.sh [jobs]   (worker processes; default one per processor)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target quillmoor_autoplay
build/release/tools/autoplay/quillmoor_autoplay --table --jobs "${1:-0}" >docs/jars.md.new
mv docs/jars.md.new docs/jars.md
tail -n 1 docs/jars.md
