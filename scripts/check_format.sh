#!/usr/bin/env bash
# Fails when a tracked C++ file is not as clang-format (.clang-format) would write it.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror; then
  echo "format: the files above differ from clang-format's layout; run clang-format -i on them" >&2
  exit 1
fi
