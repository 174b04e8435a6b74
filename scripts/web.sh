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
rm -rf "$out" build/web-content build/web-fonts
mkdir -p "$out" build/web-content
cp build/web-program/src/app/icecream.js build/web-program/src/app/icecream.wasm "$out/"
cp web/index.html "$out/"
# The bundled portal page, which the web view's frame loads.
cp -r assets/portal "$out/portal"

# The content as the installed game lays it out, at /assets in the page's file system; the
# fonts at the paths the engine knows them by, cut down to the game's own characters. Packed
# per scene (web/packages.json says which scene needs what), fetched by web/content.js. The
# page leaves out the picture levels under 2/3 (a small canvas draws from the next finer cut)
# and, for the splash's frames that show for a moment, 3/4.
cp -r assets/scenes assets/anim assets/Resources build/web-content/
[ -d assets/portal ] && cp -r assets/portal build/web-content/
cp -r build/dev/assets/. build/web-content/
cjk=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
thai=/usr/share/fonts/truetype/tlwg/Loma.ttf
mkdir -p build/web-fonts/cjk build/web-fonts/thai
/usr/bin/python3 scripts/web-fonts.py build/web-fonts/cjk "$cjk"
/usr/bin/python3 scripts/web-fonts.py build/web-fonts/thai "$thai"
cp web/content.js "$out/"
/usr/bin/python3 scripts/web-content.py web/packages.json "$out/content" \
  build/web-content@/assets "build/web-fonts/cjk@$(dirname "$cjk")" \
  "build/web-fonts/thai@$(dirname "$thai")"

# Installable to the home screen, and kept by the service worker.
cp web/manifest.webmanifest "$out/"
for size in 192 512; do
  rsvg-convert -w $size -h $size -o "$out/icon-$size.png" assets/art/icon/icecream.svg
done
# The worker keeps the page at its install and each scene's package as it is fetched.
files=$(cd "$out" && find . -type f ! -name service-worker.js ! -name '*.data.gz' | sort |
        sed 's|^\./||')
version=$(cd "$out" && sha256sum $files content/*.data.gz | sha256sum | cut -c1-16)
list=$(printf '"./"'; for f in $files; do printf ', "%s"' "$f"; done)
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|[$list]|" web/service-worker.js \
  > "$out/service-worker.js"
echo "web: built $root/$out"

[ "${1:-}" = "--build" ] && exit 0
[ "${1:-}" = "--test" ] && exec ctest --test-dir build/web-program --output-on-failure
port="${PORT:-8080}"
echo "web: serving http://127.0.0.1:$port/ (Ctrl-C ends it)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
