#!/usr/bin/env bash
# Builds every library the browser game links, with Debian's emscripten, from Debian's source
# packages, into a cache outside the build tree keyed by the package versions and this script,
# so a later build (or another worktree) reuses it. Prints the finished prefix on stdout.
# Emscripten's own ports download at build time, so none is used.
#   ICECREAM_WEB_CACHE  where the cache lives (default ~/.cache/icecream-web)
#   JOBS                parallel compile jobs (default 4)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=web-env.sh
. "$here/web-env.sh"
jobs="${JOBS:-4}"

sources=(zlib freetype libsdl2 libsdl2-mixer libsdl2-ttf box2d libspng fmtlib spdlog
         nlohmann-json3 cli11)

source_version() {
  apt-cache showsrc --only-source "$1" | awk '/^Version:/{print $2}' | sort -V | tail -1
}

stamp=""
for s in "${sources[@]}"; do
  v=$(source_version "$s")
  [ -n "$v" ] || { echo "web-deps: no source package $s (run scripts/install-web-deps.sh)" >&2; exit 1; }
  stamp+="$s=$v;"
done
# qoi is one header, taken from its installed package (scripts/install-deps.sh).
stamp+="libqoi-dev=$(dpkg-query -W -f='${Version}' libqoi-dev);"
stamp+="emscripten=$(dpkg-query -W -f='${Version}' emscripten);"
stamp+="script=$(sha256sum "$0" | cut -c1-16)"
key=$(printf '%s' "$stamp" | sha256sum | cut -c1-16)
prefix="$WEB_CACHE/deps-$key"
# Another build (another worktree) filling the same prefix finishes first.
exec 9>"$WEB_CACHE/deps-$key.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$WEB_CACHE/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
exec 3>&1 1>&2   # build chatter to stderr; only the prefix goes to stdout
echo "web-deps: building into $prefix"
echo "$stamp" | tr ';' '\n' > "$prefix/versions.txt"

unpacked() {  # fetches SOURCE into a folder of its own; prints the tree it unpacked
  local pkg=$1 dir
  mkdir -p "$work/$pkg"
  (cd "$work/$pkg" && apt-get source -qq --only-source "$pkg" >/dev/null) ||
    { echo "web-deps: cannot fetch the source of $pkg" >&2; exit 1; }
  dir=$(find "$work/$pkg" -mindepth 1 -maxdepth 1 -type d | head -1)
  [ -n "$dir" ] || { echo "web-deps: no folder unpacked for $pkg" >&2; exit 1; }
  echo "$dir"
}

cmake_build() {  # cmake_build SOURCE-DIR [cmake options...]; a failure shows its log's end
  local src=$1; shift
  local log="$work/$(basename "$src").log"
  if ! { emcmake cmake -S "$src" -B "$src/_build" -G Ninja -Wno-dev \
           -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
           -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
           -DCMAKE_CROSSCOMPILING_EMULATOR="$WEB_EMULATOR" \
           -DBUILD_SHARED_LIBS=OFF "$@" &&
         cmake --build "$src/_build" -j"$jobs" &&
         cmake --install "$src/_build"; } >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "web-deps: building $(basename "$src") failed; its log is $log" >&2
    exit 1
  fi
}

echo "web-deps: zlib"
# Its CMake wants the Windows resources Debian's source leaves out; it is a handful of C files.
src=$(unpacked zlib)
mkdir -p "$work/zlib-objects" "$prefix/include" "$prefix/lib"
for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
         inftrees trees uncompr zutil; do
  emcc -O2 -DHAVE_UNISTD_H -c "$src/$c.c" -o "$work/zlib-objects/$c.o"
done
emar rcs "$prefix/lib/libz.a" "$work"/zlib-objects/*.o
cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"

echo "web-deps: freetype"
src=$(unpacked freetype)
cmake_build "$src" -DFT_REQUIRE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
  -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE -DZLIB_ROOT="$prefix"

echo "web-deps: SDL2 (its configure runs some 300 checks)"
src=$(unpacked libsdl2)
cmake_build "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF

echo "web-deps: SDL2_mixer (WAV, and Ogg Vorbis through its own stb_vorbis)"
src=$(unpacked libsdl2-mixer)
cmake_build "$src" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVPACK=OFF \
  -DSDL2MIXER_WAVE=ON

echo "web-deps: SDL2_ttf"
src=$(unpacked libsdl2-ttf)
cmake_build "$src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF

echo "web-deps: box2d"
src=$(unpacked box2d)
cmake_build "$src" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

echo "web-deps: libspng"
# Its CMake refuses a static-only build; it is one C file.
src=$(unpacked libspng)
emcc -O2 -DSPNG_STATIC -I"$prefix/include" -c "$src/spng/spng.c" -o "$work/spng.o"
emar rcs "$prefix/lib/libspng.a" "$work/spng.o"
cp "$src/spng/spng.h" "$prefix/include/"

echo "web-deps: fmt"
src=$(unpacked fmtlib)
cmake_build "$src" -DFMT_TEST=OFF -DFMT_DOC=OFF

echo "web-deps: spdlog"
src=$(unpacked spdlog)
cmake_build "$src" -DSPDLOG_FMT_EXTERNAL=ON -DSPDLOG_BUILD_EXAMPLE=OFF -DSPDLOG_BUILD_TESTS=OFF

echo "web-deps: nlohmann-json"
src=$(unpacked nlohmann-json3)
cmake_build "$src" -DJSON_BuildTests=OFF

echo "web-deps: CLI11"
src=$(unpacked cli11)
cmake_build "$src" -DCLI11_BUILD_TESTS=OFF -DCLI11_BUILD_EXAMPLES=OFF -DCLI11_BUILD_DOCS=OFF

cp /usr/include/qoi.h "$prefix/include/"

# pkg-config files for the libraries found that way.
mkdir -p "$prefix/lib/pkgconfig"
cat > "$prefix/lib/pkgconfig/spng.pc" <<PC
prefix=$prefix
Name: spng
Description: PNG decoding (static, emscripten)
Version: $(source_version libspng)
Cflags: -I\${prefix}/include -DSPNG_STATIC
Libs: \${prefix}/lib/libspng.a \${prefix}/lib/libz.a
PC

rm -rf "$work"
touch "$prefix/.complete"
echo "web-deps: done"
echo "$prefix" >&3
