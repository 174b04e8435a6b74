#!/usr/bin/env bash
# The bundled portal page alone in headless Chromium, driven by tests/portal/harness.html
# through its message-bridge stub. Timers run on Chromium's virtual clock.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
  echo "chromium is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
out=$(HOME="$profile" timeout 60 "$browser" --headless --no-sandbox --disable-gpu \
  --user-data-dir="$profile" --allow-file-access-from-files --virtual-time-budget=60000 \
  --dump-dom "file://$here/harness.html" 2>/dev/null)
result=$(printf '%s\n' "$out" | sed -n '/<pre id="result">/,/<\/pre>/p' | sed 's/<[^>]*>//g')
printf '%s\n' "$result"
printf '%s\n' "$result" | grep -q '^DONE 0 failures$'
