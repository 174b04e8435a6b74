#!/usr/bin/env bash
# Runs a test binary on a private Xvfb display with a throwaway HOME (WebKit writes caches
# there), inside tests/with-keyring.sh's private keyring.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
exec xvfb-run -a -s "-screen 0 1600x900x24" "$here/with-keyring.sh" "$@"
