#!/usr/bin/env bash
# Runs every harness in fuzz/ over its corpus: FUZZ_SECONDS each (default 10), FUZZ_JOBS at a
# time (default 2). The harnesses come from the sanitizer build (the asan preset: clang,
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage, warnings as errors),
# which is also the project's clang build. The corpora in fuzz/corpus/<harness> (page_messages
# for the page messages) stay small: what a run adds goes to a scratch folder; a crash's input
# goes to build/asan/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=${JOBS:-4}
fuzzers="scene template anim data atlas picture page_message"
# The content the build makes (sheets, cuts, sounds) comes from the optimised build.
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs" --target art game_sounds >/dev/null
cmake --preset asan >/dev/null
# shellcheck disable=SC2046
cmake --build --preset asan -j "$jobs" --target $(for f in $fuzzers; do echo "${f}_fuzzer"; done)
out=build/asan
export ICECREAM_FUZZ_BUILT_ASSETS="$PWD/build/dev/assets"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out/findings"
run() {
  local name=$1
  mkdir -p "$work/$name"
  local corpus=fuzz/corpus/$name
  [ -d "$corpus" ] || corpus=fuzz/corpus/${name}s
  cp "$corpus"/* "$work/$name/"
  # Caches that live for the run hold what they loaded: no leak checks between inputs.
  # No Secret Service: token messages fail fast instead of reaching the user's keyring.
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/icecream-fuzz \
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    "$out/fuzz/${name}_fuzzer" -max_total_time="${FUZZ_SECONDS:-10}" -timeout=10 \
    -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$out/findings/${name}-" "$work/$name" >"$work/$name.log" 2>&1 &&
    status=0 || status=$?
  runs=$(grep -E '^stat::number_of_executed_units' "$work/$name.log" | awk '{print $2}')
  echo "== $name: ${runs:-no} runs, status $status"
  [ "$status" -eq 0 ] || { tail -40 "$work/$name.log"; return 1; }
}
export -f run
export out work FUZZ_SECONDS
printf '%s\n' $fuzzers | xargs -P "${FUZZ_JOBS:-2}" -I{} bash -c 'run {}'
