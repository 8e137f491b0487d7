#!/usr/bin/env bash
# Builds the web version and plays it in headless Chromium (tests/web). Installs what is missing:
# the Debian packages, npm when the node on PATH came without it, the test's pinned npm packages.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh scripts/web-packages.txt
if ! command -v npm >/dev/null 2>&1; then
  echo "web test: installing npm"
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q npm
  else
    sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q npm
  fi
fi
scripts/web.sh --build-only
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
cd tests/web
exec node --test --test-concurrency=1 serve.test.mjs download.test.mjs play.test.mjs
