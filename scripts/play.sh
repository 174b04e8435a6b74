#!/usr/bin/env bash
# Builds the game and starts it; extra arguments go to the game (for example --headless).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target icecream
exec build/dev/src/app/icecream "$@"
