#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with. Idempotent:
# packages already present are skipped, so a second run costs one dpkg query.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libspng-dev libqoi-dev
  zlib1g-dev
  libstb-dev
  libbox2d-dev libsecret-1-dev libglib2.0-dev gnome-keyring dbus libglib2.0-bin
  nlohmann-json3-dev libcli11-dev libspdlog-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin sox xvfb xauth libwebkit2gtk-4.1-dev chromium xdotool python3
  fonts-noto-cjk fonts-tlwg-loma-ttf
  emscripten dpkg-dev xz-utils python3-fonttools
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
