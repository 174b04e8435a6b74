#!/usr/bin/env bash
# Installs what the browser build needs on top of scripts/install-deps.sh: Debian's emscripten,
# Chromium for its tests, fontTools to cut the fonts down to the game's own characters, and a
# source entry beside each binary one so that scripts/web-deps.sh can fetch the libraries'
# sources. Idempotent.
set -euo pipefail

packages=(emscripten chromium dpkg-dev xz-utils python3-fonttools)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# Source entries mirror the binary ones (same addresses, suites, components and keys).
src_list=/etc/apt/sources.list.d/icecream-sources.sources
need_update=0
if [ ! -f "$src_list" ]; then
  main_list=/etc/apt/sources.list.d/debian.sources
  [ -f "$main_list" ] || { echo "install-web-deps: $main_list not found" >&2; exit 1; }
  sed -n 's/^Types: *deb$/Types: deb-src/; p' "$main_list" | $sudo tee "$src_list" >/dev/null
  need_update=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ] || [ $need_update -eq 1 ]; then
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
fi
