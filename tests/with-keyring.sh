#!/usr/bin/env bash
# Runs a test binary inside a private D-Bus session with an unlocked keyring daemon and a
# throwaway HOME, so tests never touch the user's own keyring. The keyring's password is made
# up per run and handed to the tests, which lock and unlock the keyring on purpose.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ICECREAM_TEST_KEYRING_PASSWORD=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')
export ICECREAM_TEST_KEYRING_PASSWORD
exec dbus-run-session -- sh -c \
  'printf %s "$ICECREAM_TEST_KEYRING_PASSWORD" |
     gnome-keyring-daemon --unlock --components=secrets >/dev/null && exec "$@"' sh "$@"
