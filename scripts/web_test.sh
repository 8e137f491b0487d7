#!/usr/bin/env bash
# Builds the web version and plays it in two browser engines (tests/web): Debian's headless
# Chromium, then Debian's Firefox ESR under Xvfb (headless Firefox gives no WebGL here).
# Installs what is missing: the Debian packages, npm when the node on PATH came without it, the
# test's pinned npm packages. QUILL_BROWSER=chromium or firefox runs one engine only.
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
tests=(*.test.mjs)
if [ "${QUILL_BROWSER:-chromium}" = chromium ]; then
  echo "web test: Chromium"
  QUILL_BROWSER=chromium node --test --test-concurrency=1 "${tests[@]}"
fi
if [ "${QUILL_BROWSER:-firefox}" = firefox ]; then
  echo "web test: Firefox"
  QUILL_BROWSER=firefox xvfb-run -a -s "-screen 0 1600x1600x24" \
    node --test --test-concurrency=1 "${tests[@]}"
fi
