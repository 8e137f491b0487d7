#!/usr/bin/env bash
# Builds the web version into build/web/site and serves it on 127.0.0.1 (default port 8080):
#   scripts/web.sh [--build-only] [port]
# Installs what is missing first: the Debian packages (scripts/packages.txt, emscripten among
# them) and the WebAssembly libraries (scripts/web_deps.sh, cached outside the source tree).
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=false
if [ "${1:-}" = "--build-only" ]; then
  build_only=true
  shift
fi
port=${1:-8080}
scripts/setup.sh
scripts/setup.sh scripts/web-packages.txt
QUILL_WEB_DEPS_PREFIX=$(scripts/web_deps.sh)
export QUILL_WEB_DEPS_PREFIX
cmake --preset web >/dev/null
cmake --build --preset web
if [ "$build_only" = true ]; then exit 0; fi
exec node web/serve.mjs build/web/site "$port"
