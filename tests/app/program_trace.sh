#!/usr/bin/env bash
# The program's traced start-up: scene loads and phases on stdout, the offer-wall log in the
# data folder.
set -euo pipefail
icecream=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$("$icecream" --headless --trace --data-dir "$data" --frames 1)
expected=$(printf 'offerwall %s\nscene Splash' "$data/offerwall.log")
[ "$out" = "$expected" ] || fail "the game does not start at the splash: $out"

out=$("$icecream" --headless --trace --data-dir "$data" --scene LoadingScene --frames 5)
expected=$(printf 'offerwall %s\nscene LoadingScene\nscene StageSelectScene\nphase IntroSceneInstance' "$data/offerwall.log")
[ "$out" = "$expected" ] || fail "loading scene trace was: $out"

out=$("$icecream" --headless --trace --data-dir "$data" --scene Stage3 --frames 3)
grep -qx 'phase PlaySceneInstance' <<<"$out" || fail "no play phase in: $out"
grep -q '"event":"STAGE_03","value":0' "$data/offerwall.log" || fail "no STAGE_03 event"
grep -q '"user_level":2' "$data/offerwall.log" || fail "no user level 2"

"$icecream" --data-dir "$data" --scene Stage3 2>"$data/err" && fail "ran without a display"
grep -q -- '--headless' "$data/err" || fail "no hint about --headless"
echo ok
