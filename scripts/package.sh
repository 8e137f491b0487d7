#!/usr/bin/env bash
# Builds the Debian package of the desktop game, optimised, and the screenshots its AppStream
# file names:
#   build/release/package/quillmoor_<version>_<arch>.deb
#   build/release/packaging/screenshots/*.png   (to publish where the AppStream file says)
# Prints the package's path on its last line. scripts/package_test.sh installs and checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >&2
cmake --preset release >&2
cmake --build --preset release --target quillmoor quillmoor_autoplay manpage screenshots >&2
rm -rf build/release/package
(cd build/release && cpack -G DEB >&2)
package=$(ls build/release/package/quillmoor_*.deb)
echo "package: $package" >&2
echo "$package"
