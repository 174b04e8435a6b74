#!/usr/bin/env bash
# What a stage run loads: never the keyring's libsecret nor SDL_ttf (no stage has a label),
# SDL_mixer at run time; and without a loadable SDL_mixer the stage plays on in silence.
set -euo pipefail
icecream=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

LD_DEBUG=files "$icecream" --headless --scene Stage1 --frames 30 --data-dir "$work/data" \
  >/dev/null 2>"$work/loads"
loaded() { grep -q "file=$1" "$work/loads"; }
loaded libSDL2-2.0.so.0 || fail "LD_DEBUG=files shows nothing: $(head -5 "$work/loads")"
! loaded libsecret-1.so || fail "a stage run loads libsecret"
! loaded libSDL2_ttf || fail "a stage run loads SDL_ttf"
loaded libSDL2_mixer || fail "a stage run has no SDL_mixer"

mkdir "$work/libs"
echo "not a shared library" >"$work/libs/libSDL2_mixer-2.0.so.0"
LD_LIBRARY_PATH="$work/libs" "$icecream" --headless --scene Stage1 --frames 30 \
  --data-dir "$work/data" >"$work/out" 2>&1 || fail "no SDL_mixer ends the run: $(cat "$work/out")"
grep -q "no sound: SDL_mixer: cannot load .*libSDL2_mixer-2.0.so.0" "$work/out" ||
  fail "no warning naming SDL_mixer: $(cat "$work/out")"
[ "$(grep -c "no sound" "$work/out")" = 1 ] || fail "warned more than once: $(cat "$work/out")"
echo ok
