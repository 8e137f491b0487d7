#!/usr/bin/env bash
# A narrow clang-tidy lint (the checks in .clang-tidy) over the C++ sources of the engine, the
# game, the players and the tools that the debug build compiles, their headers included (tests
# and benchmarks are left out: they are most of the time and little of the risk); fails on any
# finding.
# Usage: scripts/lint.sh [build folder with compile_commands.json, default build/debug]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "lint: no $build/compile_commands.json; configure first (cmake --preset debug)" >&2
  exit 2
fi
# run-clang-tidy takes regular expressions of the paths to lint; the build folder holds only
# generated sources.
root=$(printf '%s' "$PWD" | sed 's/[][\\.*^$+?(){}|]/\\&/g')
sources="^$root/(?!build/|tests/|bench/)"
# The flags are GCC's: the few clang does not know are not findings.
if ! run-clang-tidy -quiet -p "$build" -j "$(nproc)" -extra-arg=-Wno-unknown-warning-option \
  "$sources" >"$build/lint.log" 2>&1; then
  grep -E 'error:|warning:' "$build/lint.log" | sort -u >&2 || cat "$build/lint.log" >&2
  echo "lint: clang-tidy found the above (fix them, or NOLINT(check) with the reason)" >&2
  exit 1
fi
echo "lint: clean"
