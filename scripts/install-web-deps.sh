#!/usr/bin/env bash
# Adds a source entry beside each of apt's binary ones, so that scripts/web-deps.sh can fetch
# the browser build's libraries as Debian's sources; its packages (emscripten, Chromium, the
# source tools) come with scripts/install-deps.sh. Idempotent.
set -euo pipefail

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# Source entries mirror the binary ones (same addresses, suites, components and keys).
src_list=/etc/apt/sources.list.d/icecream-sources.sources
[ -f "$src_list" ] && exit 0
main_list=/etc/apt/sources.list.d/debian.sources
[ -f "$main_list" ] || { echo "install-web-deps: $main_list not found" >&2; exit 1; }
entry=$(mktemp)
trap 'rm -f "$entry"' EXIT
sed -n 's/^Types: *deb$/Types: deb-src/; p' "$main_list" > "$entry"
$sudo install -m 644 "$entry" "$src_list"
# Without the sources' index the entry is of no use: a failed update takes it out again.
$sudo apt-get -o DPkg::Lock::Timeout=900 update -qq || { $sudo rm -f "$src_list"; exit 1; }
