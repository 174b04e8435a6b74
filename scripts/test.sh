#!/usr/bin/env bash
# Builds and runs every test: the optimised build with every test, then the sanitizer build
# with what the sanitizers can find faults in (the tests labelled "sanitizers"; it takes the
# first build's pictures and sounds instead of making them again), then the fuzzers briefly,
# then the browser build played in headless Chromium. This is what CI runs. Each step is a
# function below and prints how long it took;
#   scripts/test.sh asan fuzz
# runs only those steps, in that order. JOBS sets the build and test jobs (default: every
# core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}

step_dev() {
  cmake --preset dev >/dev/null
  cmake --build --preset dev -j "$jobs"
  ctest --preset dev -j "$jobs"
}

step_asan() {
  # The pictures and sounds it takes from the dev build, made there if they are not yet.
  cmake --preset dev >/dev/null
  cmake --build --preset dev -j "$jobs" --target art game_sounds sandbox_art engine_sounds
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$jobs"
  ctest --preset asan -j "$jobs"
}

step_fuzz() {
  FUZZ_SECONDS="${FUZZ_SECONDS:-10}" JOBS="$jobs" scripts/fuzz.sh
}

step_web() {
  # Its libraries from the cache (built into it on a cold one), its content from the dev
  # build's pictures and sounds.
  JOBS="$jobs" scripts/web.sh --test
}

steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(dev asan fuzz web)
for s in "${steps[@]}"; do
  declare -F "step_$s" >/dev/null || { echo "test.sh: no step '$s'" >&2; exit 2; }
done
scripts/install-deps.sh
for s in "${steps[@]}"; do
  start=$SECONDS
  "step_$s"
  echo "test.sh: step $s took $((SECONDS - start)) s"
done
