#!/usr/bin/env bash
# Makes `apt-get source` work: adds Debian 12's source entries when none are there (Debian 12
# images often ship with only binary ones) and updates the package lists.
set -euo pipefail
if apt-get source --print-uris "${1:-chipmunk}" >/dev/null 2>&1; then exit 0; fi
list=/etc/apt/sources.list.d/quillmoor-deb-src.sources
echo "debian-sources: adding Debian 12 source entries ($list)" >&2
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" tee "$list" >/dev/null <<'LIST'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
LIST
"${sudo[@]}" apt-get update -q >&2
