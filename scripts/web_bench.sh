#!/usr/bin/env bash
# Builds the web version and measures it in headless Chromium (bench/web/measure.mjs): the files
# served, loading over three throttled networks cold and warm, frames per second in a level.
#   scripts/web_bench.sh [--runs N] [--only files,load,frames]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh --build-only >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
cd tests/web
exec node ../../bench/web/measure.mjs "$@"
