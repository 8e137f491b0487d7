#!/bin/sh
# The player's folders: a mistake on the command line stops it before it writes or loads
# anything, a screenshot folder it cannot use stops it at once, and a screenshot it cannot save
# is said and fails the run. Usage: player_folders_test.sh PLAYER
set -u
player=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# expect CODE TEXT ARGS...: runs the player; its exit code must be CODE and stderr must hold TEXT.
expect() {
  code=$1 text=$2
  shift 2
  "$player" "$@" >out 2>err
  got=$?
  [ "$got" -eq "$code" ] || fail "$*: exit $got, wanted $code"
  grep -qF -- "$text" err || fail "$*: stderr lacks '$text': $(cat err)"
}

expect 2 "--ads: fill must be" --headless --seconds 0.1 --data-dir fresh --ads fill=sometimes
[ ! -e fresh ] || fail "a bad --ads made the data folder"

mkdir damaged && echo junk >damaged/settings.dat
expect 2 "--ads: unknown ads setting" --headless --data-dir damaged --ads colour=red
[ "$(cat damaged/settings.dat)" = junk ] && [ ! -e damaged/settings.dat.damaged-1 ] ||
  fail "a bad --ads loaded the store and set it aside"

# What happens to the player's progress goes through the engine's log and still reaches stderr.
mkdir setaside && echo junk >setaside/settings.dat
expect 0 "settings: setaside/settings.dat is damaged" --headless --seconds 0.1 --data-dir setaside
[ "$(grep -c '^settings: ' err)" -eq 1 ] || fail "not one line about the damaged store: $(cat err)"
[ "$(cat setaside/settings.dat.damaged-1)" = junk ] || fail "the damaged store was not kept"

mkdir xdg
XDG_DATA_HOME=$work/xdg "$player" --headless --ads fill=sometimes 2>/dev/null
[ -z "$(ls xdg)" ] || fail "a bad --ads made the default data folder"

: >blocker
expect 2 "--screenshot folder blocker/shots" --headless --screenshot blocker/shots --data-dir late
[ ! -e late ] || fail "the data folder was made before the screenshot folder was checked"
expect 2 "--data-dir folder blocker/data" --headless --data-dir blocker/data

# A shot never goes over anything: a name that is taken gets the next free one.
mkdir -p shots/quillmoor-000006.png
expect 0 "" --headless --seconds 0.1 --screenshot shots --data-dir data
[ -d shots/quillmoor-000006.png ] && [ -f shots/quillmoor-000006-2.png ] ||
  fail "the shot did not go beside what had its name: $(ls shots)"

# A shot that cannot be written (under a file size limit that the small store fits in and no
# picture does) is said and fails the run, in a window as headless.
for mode in --headless --window; do
  set -- --seconds 0.1 --shot-times 0.05 --screenshot full --data-dir data
  [ "$mode" = --headless ] && set -- --headless "$@"
  (ulimit -f 8 && trap '' XFSZ && exec "$player" "$@") >out 2>err
  got=$?
  [ "$got" -eq 1 ] || fail "$mode: a shot that cannot be saved: exit $got, wanted 1"
  grep -qF "cannot save full/quillmoor-000003.png" err || fail "$mode: stderr: $(cat err)"
  ! grep -qF "1 screenshot" out || fail "$mode: the summary counts the lost shot: $(cat out)"
done

expect 0 "" --headless --seconds 0.1 --screenshot new/shots --data-dir data
[ -f new/shots/quillmoor-000006.png ] || fail "the missing screenshot folder was not made"

[ "$failures" -eq 0 ]
