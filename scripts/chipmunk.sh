#!/usr/bin/env bash
# Builds Chipmunk2D for the desktop player from Debian 12's own source package, optimised and
# without its debug checks (Debian's libchipmunk keeps them on: slower steps, and a line on
# stdout for every world), as a static library in one prefix outside the source tree:
#   ${QUILL_DESKTOP_DEPS:-${XDG_CACHE_HOME:-~/.cache}/quillmoor/desktop-deps}/<key>
# The key names the version, the compiler and this script, so a warm run finds the prefix and
# skips everything. Prints the prefix on its last line. The configure runs it
# (cmake/Dependencies.cmake); it needs apt-get source (dpkg-dev) and Debian's source entries
# (scripts/debian_sources.sh adds them when they are missing).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
version=7.0.3
# -O2 as Debian builds it, without -ffast-math (Chipmunk's own Release flags), so the game steps
# to the same bits as with Debian's library and only the checks are gone.
flags="-O2 -DNDEBUG"

compiler=${CC:-cc}
key="chipmunk-${version}_$(basename "$compiler")-$("$compiler" -dumpfullversion)_$(sha256sum "$here/chipmunk.sh" | cut -c1-12)"
cache=${QUILL_DESKTOP_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/quillmoor/desktop-deps}
prefix="$cache/$key"
mkdir -p "$cache"
# Two configures at once (two build folders) wait for one build instead of making two.
exec 9>"$cache/.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "chipmunk: cached in $prefix" >&2
  echo "$prefix"
  exit 0
fi

"$here/debian_sources.sh" chipmunk

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
log="$work/build.log"
{
  (cd "$work" && apt-get source -q chipmunk) &&
    src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name "chipmunk-*") &&
    [ "$(basename "$src")" = "chipmunk-$version" ] &&
    cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=None \
      -DCMAKE_C_FLAGS="$flags" -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
      -DBUILD_DEMOS=OFF -DBUILD_SHARED=OFF -DBUILD_STATIC=ON -DINSTALL_STATIC=ON &&
    cmake --build "$work/build" -j "$(nproc)" &&
    cmake --install "$work/build"
} >"$log" 2>&1 || {
  tail -n 40 "$log" >&2
  echo "chipmunk: the build failed; the whole log is $log" >&2
  exit 1
}
rm -rf "$work"
touch "$prefix/.complete"
# Prefixes of other versions (or of an older script) are not used again.
find "$cache" -mindepth 1 -maxdepth 1 -name 'chipmunk-*' ! -name "$key" -exec rm -rf {} +
echo "chipmunk: built into $prefix" >&2
echo "$prefix"
