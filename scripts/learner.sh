#!/usr/bin/env bash
# Regenerates the figures of docs/learner.md: the autoplayer's learner, a simulated new player
# who learns from what the screen says, from a fresh install for each of seeds 1..N, and the
# tries each level took. Run it after changing what the play area or the game-over screen says,
# the pour or the jars. The rest of the file (what the figures were before) is left as it is.
# Usage: scripts/learner.sh [seeds] [jobs]   (default 100 seeds, one worker per processor)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target quillmoor_autoplay
figures=$(mktemp)
trap 'rm -f "$figures" docs/learner.md.new' EXIT
build/release/tools/autoplay/quillmoor_autoplay --learner --seeds "${1:-100}" --levels 5 \
  --jobs "${2:-0}" >"$figures"
awk -v figures="$figures" '
  /<!-- figures: begin -->/ { print; while ((getline line < figures) > 0) print line; skip = 1; next }
  /<!-- figures: end -->/ { skip = 0 }
  !skip { print }' docs/learner.md >docs/learner.md.new
mv docs/learner.md.new docs/learner.md
