#!/usr/bin/env bash
# Installs the Debian package into a scratch root and checks it as a desktop would use it: its
# Depends name the package of every library the player links (and no Chipmunk, which is linked
# in), the installed player runs headless from another folder and keeps its progress under
# XDG_DATA_HOME, without its data it says where it looked, the menu entry and the AppStream file
# validate, the icons the entry names are there, and the man page reads.
# Usage: scripts/package_test.sh [PACKAGE.deb]   (default: the one scripts/package.sh builds)
set -euo pipefail
cd "$(dirname "$0")/.."
package=$(realpath "${1:-$(scripts/package.sh | tail -n 1)}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
dpkg-deb -x "$package" "$root"
failures=0
fail() {
  echo "package test: FAIL: $*" >&2
  failures=$((failures + 1))
}
player=$root/usr/bin/quillmoor

# Every library the player names is resolved from a package that Depends lists.
depends=$(dpkg-deb -f "$package" Depends)
for library in $(objdump -p "$player" | awk '/NEEDED/ {print $2}'); do
  path=$(ldd "$player" | awk -v lib="$library" '$1 == lib {print $3}')
  [ -n "$path" ] || { fail "$library does not resolve"; continue; }
  # With /usr merged, dpkg knows a library under /lib or under /usr/lib, whichever its package says.
  owner=
  for candidate in "$path" "$(realpath "$path")" "/usr${path#/usr}" "${path#/usr}"; do
    owner=$(dpkg -S "$candidate" 2>/dev/null) && break
  done
  owner=${owner%%:*}
  case ", $depends" in
    *", $owner "* | *", $owner,"* | *", $owner") ;;
    *) fail "$library comes from '$owner', which Depends ($depends) does not name" ;;
  esac
done
case "$depends" in *chipmunk*) fail "Depends names Chipmunk, which is linked in: $depends" ;; esac

# Installed, from another folder, with a fresh home: it plays, saves a frame and its progress.
mkdir -p "$work/elsewhere" "$work/home"
(
  cd "$work/elsewhere"
  HOME=$work/home XDG_DATA_HOME=$work/home/data SDL_AUDIODRIVER=dummy \
    "$player" --headless --seconds 3 --screenshot shots >out 2>err
) || fail "the installed player failed: $(cat "$work/elsewhere/err")"
grep -q "cannot" "$work/elsewhere/err" && fail "the installed player could not load: $(cat "$work/elsewhere/err")"
[ -f "$work/elsewhere/shots/quillmoor-000180.png" ] || fail "no frame saved: $(cat "$work/elsewhere/out")"
[ -f "$work/home/data/quillmoor/settings.dat" ] || fail "no progress under XDG_DATA_HOME"
[ "$("$player" --version)" = "quillmoor $(dpkg-deb -f "$package" Version)" ] ||
  fail "--version says '$("$player" --version)', the package $(dpkg-deb -f "$package" Version)"

# Without its data it names the installed folder and stops with 2.
mv "$root/usr/share/quillmoor" "$root/usr/share/quillmoor.away"
code=0
"$player" --headless >/dev/null 2>"$work/nodata" || code=$?
[ "$code" -eq 2 ] && grep -qF "$root/usr/share/quillmoor (" "$work/nodata" ||
  fail "without its data: exit $code, $(cat "$work/nodata")"
mv "$root/usr/share/quillmoor.away" "$root/usr/share/quillmoor"

# The menu entry and the AppStream file validate; what they name is installed.
entries=("$root"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] || fail "not one menu entry: ${entries[*]}"
entry=${entries[0]}
id=$(basename "$entry" .desktop)
report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] || fail "desktop-file-validate: $report"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/appstream")"
grep -q "^Exec=quillmoor$" "$entry" && [ -x "$root/usr/bin/quillmoor" ] || fail "Exec does not name the player"
grep -q "^Icon=$id$" "$entry" || fail "Icon is not $id"
for size in 48 64 128 256 512; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no $size px icon"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"

# The man page formats without a warning and lists the options.
man_text=$(MANWIDTH=80 man -l "$root/usr/share/man/man6/quillmoor.6.gz" 2>"$work/man.err") || true
[ -s "$work/man.err" ] && fail "man: $(cat "$work/man.err")"
grep -q -- "--assets" <<<"$man_text" || fail "the man page lacks the options"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "package test: $(basename "$package") installs, runs from another folder and validates"
