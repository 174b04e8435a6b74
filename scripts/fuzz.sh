#!/usr/bin/env bash
# Builds the page-message fuzzer with clang (libFuzzer, AddressSanitizer, UndefinedBehavior-
# Sanitizer) and runs it briefly over its corpus; FUZZ_SECONDS sets how long (default 20).
# The launcher's sources are compiled into it with coverage; the engine comes from the dev
# build (the launcher reaches little of it, and not all of it builds with clang 14).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "${JOBS:-6}" --target engine
out=build/fuzz
mkdir -p "$out"
pkgs="sdl2 SDL2_image SDL2_mixer SDL2_ttf libsecret-1 spdlog spng zlib"
# shellcheck disable=SC2046
clang++ -std=c++20 -g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer,address,undefined \
  -DSPDLOG_COMPILED_LIB -DSPDLOG_FMT_EXTERNAL -DSPDLOG_SHARED_LIB -Isrc \
  -DICECREAM_DEFAULT_ASSETS="\"$PWD/assets\"" -DICECREAM_BUILT_ASSETS="\"$PWD/build/dev/assets\"" \
  $(pkg-config --cflags $pkgs) \
  fuzz/page_message_fuzzer.cpp src/launcher/*.cpp build/dev/src/engine/libengine.a \
  $(pkg-config --libs $pkgs) -lbox2d -lfmt -ldl -o "$out/page_message_fuzzer"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp fuzz/corpus/page_messages/* "$work/"
# No Secret Service: token messages fail fast instead of reaching the user's keyring.
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/icecream-fuzz \
  "$out/page_message_fuzzer" -max_total_time="${FUZZ_SECONDS:-20}" -max_len=20000 \
  -print_final_stats=1 "$work"
