# Sourced by the browser build's scripts: Debian's emscripten, set up to work offline.
# Sets WEB_CACHE (outside any build tree), EM_CACHE and NODE_PATH.

WEB_CACHE="${ICECREAM_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/icecream-web}"
mkdir -p "$WEB_CACHE"

# emcc's optimiser needs Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs
# Emscripten writes its system libraries into its cache as it needs them; Debian's is read-only.
emscripten_version=$(dpkg-query -W -f='${Version}' emscripten)
export EM_CACHE="$WEB_CACHE/emcache-$emscripten_version"
if [ ! -f "$EM_CACHE/.copied" ]; then
  rm -rf "$EM_CACHE"
  cp -a /usr/share/emscripten/cache "$EM_CACHE"
  touch "$EM_CACHE/.copied"
fi
# Node 20 rejects the flag emscripten's CMake support passes to it by default.
WEB_EMULATOR="/usr/bin/node;--no-experimental-fetch"
