#!/bin/sh
# The player finds its data beside itself wherever it is put, whatever folder it is started
# from, and without it stops with one line naming where it looked, exit code 2, before it makes
# any folder. Usage: player_data_test.sh PLAYER DATA
set -u
player=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

mkdir -p "$work/usr/bin" "$work/elsewhere"
cp "$player" "$work/usr/bin/quillmoor"
cd "$work/elsewhere" || exit 1

"$work/usr/bin/quillmoor" --headless --seconds 0.1 --data-dir fresh >out 2>err
code=$?
[ "$code" -eq 2 ] || fail "without data: exit $code, wanted 2"
[ "$(wc -l <err)" -eq 1 ] || fail "without data: not one line: $(cat err)"
grep -qF "looked in $work/usr/share/quillmoor (No such file or directory)" err ||
  fail "without data: the line does not name the installed folder: $(cat err)"
grep -qF "$data" err && fail "the copied player looked in the build tree: $(cat err)"
[ ! -e fresh ] || fail "without data the player made its data folder"

mkdir -p "$work/usr/share"
cp -r "$data" "$work/usr/share/quillmoor"
"$work/usr/bin/quillmoor" --headless --seconds 0.5 --data-dir fresh >out 2>err ||
  fail "with its data beside it: exit $?: $(cat err)"
grep -q "cannot" err && fail "with its data beside it, loads failed: $(cat err)"

"$player" --headless --assets "$work/nothing" >out 2>err
code=$?
[ "$code" -eq 2 ] || fail "--assets without data: exit $code, wanted 2"
grep -qF -- "--assets folder $work/nothing holds no game data" err ||
  fail "--assets without data: $(cat err)"

[ "$failures" -eq 0 ]
