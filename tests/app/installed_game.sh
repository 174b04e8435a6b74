#!/usr/bin/env bash
# The installed game: from a prefix, started in another folder, it finds its content beside
# itself and reaches the map, headless and in a window past the portal page; it carries no
# path into the build tree (content, plugins) nor the source tree's content.
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$work/prefix" --strip >/dev/null
game=$work/prefix/bin/icecream
[ -f "$work/prefix/share/applications/icecream.desktop" ] || fail "no desktop entry"
[ -f "$work/prefix/share/icons/hicolor/scalable/apps/icecream.svg" ] || fail "no icon"
# A sanitizer build still names source files in its reports: only the source tree's content
# is looked for.
if grep -q -a -e "$build/" -e "$source/assets" "$game"; then
  fail "the program names the build tree or the source tree's content"
fi

# A picture ships as its cuts alone; the game draws from them without a word.
content=$work/prefix/share/icecream
[ -n "$(find "$content" -name stamp -path '*.cuts/*')" ] || fail "no cuts installed"
for stamp in $(find "$content" -name stamp -path '*.cuts/*'); do
  [ ! -e "${stamp%.cuts/stamp}.png" ] || fail "a PNG ships beside its cuts: ${stamp%.cuts/stamp}.png"
done

mkdir "$work/elsewhere"
out=$(cd "$work/elsewhere" && "$game" --headless --trace --seconds 4 --data-dir "$work/data" 2>&1)
grep -qx 'scene StageSelectScene' <<<"$out" || fail "the map was not reached: $out"
grep -q -e 'cannot read the image' -e 'decoded whole' <<<"$out" && fail "pictures failed: $out"
grep -qx 'phase IntroSceneInstance' <<<"$out" || fail "no title: $out"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the folder it was started in"

# Windowed, as a new player starts it: the installed portal page opens over the logo and
# talks to the game, which then goes on to the map. No keyring here: the token calls fail
# fast. WebKit writes its caches under HOME.
mkdir "$work/home"
out=$(cd "$work/elsewhere" && HOME="$work/home" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/icecream-bus \
      xvfb-run -a -s "-screen 0 1600x900x24" \
      "$game" --trace --seconds 10 --data-dir "$work/windowed" 2>&1) || fail "the windowed run failed: $out"
grep -q 'did not load' <<<"$out" && fail "the portal page did not load: $out"
grep -q 'On Kelvano Command : state' <<<"$out" || fail "no message from the portal page: $out"
grep -qx 'scene StageSelectScene' <<<"$out" || fail "the map was not reached past the page: $out"
echo ok
