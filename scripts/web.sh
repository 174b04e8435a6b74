#!/usr/bin/env bash
# Builds the game as a browser page into build/web/ (the page, the program, its content) and
# serves it on 127.0.0.1 for a try.
#   scripts/web.sh           build, then serve on http://127.0.0.1:${PORT:-8080}/
#   scripts/web.sh --build   build only
#   scripts/web.sh --test    build, then play it in headless Chromium
# The libraries come from the cache scripts/web-deps.sh fills; the content's pictures and
# sounds from the desktop build's tools.
set -euo pipefail
case "${1:-}" in
  "" | --build | --test) ;;
  *) echo "usage: scripts/web.sh [--build | --test]" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
root=$(pwd)
jobs="${JOBS:-4}"

scripts/install-deps.sh
scripts/install-web-deps.sh
prefix=$(scripts/web-deps.sh)
# shellcheck source=web-env.sh
. scripts/web-env.sh

echo "web: content from the desktop tools"
cmake --preset dev >/dev/null
cmake --build --preset dev -j"$jobs" --target art game_sounds engine_sounds

echo "web: the program"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
# A build configured on another prefix keeps that prefix's libraries in its cache.
cache=build/web-program/CMakeCache.txt
[ -f "$cache" ] && ! grep -q "^CMAKE_PREFIX_PATH:UNINITIALIZED=$prefix\$" "$cache" && rm -f "$cache"
emcmake cmake -S . -B build/web-program -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release -DICECREAM_WERROR=ON \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$WEB_EMULATOR" >/dev/null
cmake --build build/web-program -j"$jobs" --target icecream

out=build/web
rm -rf "$out" build/web-content
mkdir -p "$out" build/web-content
cp build/web-program/src/app/icecream.js build/web-program/src/app/icecream.wasm "$out/"
cp web/index.html "$out/"
# The bundled portal page, which the web view's frame loads.
cp -r assets/portal "$out/portal"

# The content as the installed game lays it out, at /assets in the page's file system; the
# fonts at the paths the engine knows them by.
cp -r assets/scenes assets/anim assets/Resources build/web-content/
[ -d assets/portal ] && cp -r assets/portal build/web-content/
cp -r build/dev/assets/. build/web-content/
fonts=(/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
       /usr/share/fonts/truetype/tlwg/Loma.ttf)
font_args=()
for f in "${fonts[@]}"; do font_args+=("$f@$f"); done
(cd "$out" && python3 /usr/share/emscripten/tools/file_packager.py content.data \
  --preload "$root/build/web-content@/assets" "${font_args[@]}" \
  --js-output=content.js --no-heap-copy >/dev/null)

# Installable to the home screen, and kept by the service worker.
cp web/manifest.webmanifest "$out/"
for size in 192 512; do
  rsvg-convert -w $size -h $size -o "$out/icon-$size.png" assets/art/icon/icecream.svg
done
files=$(cd "$out" && find . -type f ! -name service-worker.js | sort | sed 's|^\./||')
version=$(cd "$out" && sha256sum $files | sha256sum | cut -c1-16)
list=$(printf '"./"'; for f in $files; do printf ', "%s"' "$f"; done)
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|[$list]|" web/service-worker.js \
  > "$out/service-worker.js"
echo "web: built $root/$out"

[ "${1:-}" = "--build" ] && exit 0
[ "${1:-}" = "--test" ] && exec ctest --test-dir build/web-program --output-on-failure
port="${PORT:-8080}"
echo "web: serving http://127.0.0.1:$port/ (Ctrl-C ends it)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
