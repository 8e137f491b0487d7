#!/usr/bin/env bash
# Builds the web build's libraries for WebAssembly from Debian 12's own source packages (never
# emscripten's downloading "ports") and installs them into one prefix outside the source tree:
#   ${QUILL_WEB_DEPS:-${XDG_CACHE_HOME:-~/.cache}/quillmoor/web-deps}/<key>
# The key names every pinned version and the compiler, so a warm run finds the prefix and skips
# everything. Prints the prefix on its last line. Needs emscripten and dpkg-dev (scripts/web.sh
# installs them).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# Debian source package, upstream version of Debian 12, then the library's own CMake options.
libraries=(
  "libsdl2 2.26.5 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF"
  "freetype 2.12.1 -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON"
  "libsdl2-image 2.6.3 -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF"
  "libsdl2-ttf 2.20.1 -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF"
  "libsdl2-mixer 2.6.2 -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_OGG=OFF -DSDL2MIXER_WAVPACK=OFF"
  "chipmunk 7.0.3 -DBUILD_DEMOS=OFF -DBUILD_SHARED=OFF -DINSTALL_STATIC=ON -DCMAKE_C_FLAGS=-DNDEBUG"
  "pugixml 1.13 -DPUGIXML_BUILD_TESTS=OFF"
)

command -v emcmake >/dev/null || { echo "web-deps: emcmake not found (apt-get install emscripten)" >&2; exit 1; }
# Debian's emcc runs its JavaScript tools with the node on PATH; one that is not Debian's own does
# not see Debian's node modules (acorn) unless told where they are.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

emcc_version=$(emcc -dumpversion)
key="emcc-$emcc_version"
for entry in "${libraries[@]}"; do
  read -r package version _ <<<"$entry"
  key+="_${package}-${version}"
done
key+="_$(sha256sum "$here/web_deps.sh" | cut -c1-12)"
cache=${QUILL_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/quillmoor/web-deps}
prefix="$cache/$key"
if [ -f "$prefix/.complete" ]; then
  echo "web-deps: cached in $prefix" >&2
  echo "$prefix"
  exit 0
fi

# apt-get source needs a deb-src entry (scripts/debian_sources.sh adds Debian 12's when missing).
"$here/debian_sources.sh" pugixml

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
jobs=$(nproc)
for entry in "${libraries[@]}"; do
  read -r package version options <<<"$entry"
  echo "web-deps: $package $version" >&2
  mkdir -p "$work/$package"
  (cd "$work/$package" && apt-get source -q "$package" >"$work/$package.log" 2>&1) || {
    cat "$work/$package.log" >&2
    exit 1
  }
  src=$(find "$work/$package" -mindepth 1 -maxdepth 1 -type d | head -n1)
  case "$(basename "$src")" in
    *-"$version" | *-"$version"+*) ;;
    *) echo "web-deps: $package from Debian is $(basename "$src"), not $version" >&2; exit 1 ;;
  esac
  # shellcheck disable=SC2086 # the options are one word each
  emcmake cmake -S "$src" -B "$work/$package/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF $options >>"$work/$package.log" 2>&1 &&
    cmake --build "$work/$package/build" -j "$jobs" >>"$work/$package.log" 2>&1 &&
    cmake --install "$work/$package/build" >>"$work/$package.log" 2>&1 || {
    tail -n 40 "$work/$package.log" >&2
    echo "web-deps: $package failed; the whole log is $work/$package.log" >&2
    exit 1
  }
done
rm -rf "$work"
touch "$prefix/.complete"
# Prefixes of other versions (or of an older script) are not used again.
find "$cache" -mindepth 1 -maxdepth 1 -name 'emcc-*' ! -name "$key" -exec rm -rf {} +
echo "web-deps: built into $prefix" >&2
echo "$prefix"
