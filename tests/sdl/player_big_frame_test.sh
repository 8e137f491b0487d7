#!/bin/sh
# The player asked for frames too big for the memory it has: it says so in one line and exits
# with 1, never aborts. The address space is capped, so the outcome is the same on any machine.
# Usage: player_big_frame_test.sh PLAYER
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect WINDOW TEXT: a headless run saving one shot at that size exits 1 saying TEXT.
expect() {
  (
    ulimit -v 900000
    exec "$1" --headless --window "$2" --seconds 0.1 --screenshot "$work/shots" \
      --data-dir "$work/data"
  ) >"$work/out" 2>"$work/err"
  got=$?
  if [ "$got" -ne 1 ] || ! grep -qF -- "$3" "$work/err"; then
    echo "FAIL: --window $2: exit $got, wanted 1 saying '$3'; stderr: $(cat "$work/err")"
    failures=$((failures + 1))
  fi
}

# The frame itself does not fit: nothing starts.
expect "$1" 16384x16384 "quillmoor: could not start: cannot make a 16384x16384 offscreen frame"
# The frame fits and plays, its copy for the PNG does not: the shot is lost and said.
expect "$1" 8000x12000 "screenshot: not enough memory to save a shot in $work/shots"

exit "$failures"
