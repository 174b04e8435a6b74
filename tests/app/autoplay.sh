#!/usr/bin/env bash
# The player bot plays a shipped stage by touches to its clear and leaves it:
#   autoplay.sh ICECREAM STAGE [LOOPS]
#   autoplay.sh ICECREAM mischief [SEED]
# with STAGE "Splash", goes from the splash through all five stages; with "mischief", does so
# while also tapping, holding and pressing back at random; with "stuck", is stopped by a
# scene it cannot play and says where.
set -euo pipefail
icecream=$1 stage=$2 loops=${3:-1} seed=11
if [ "$stage" = mischief ]; then seed=${3:-11} loops=1; fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# Small frames: the drawing is not what is tested here, and touches follow the camera.
play() { "$icecream" --headless --autoplay --size 480x270 --data-dir "$data" --seed "$seed" "$@"; }

if [ "$stage" = stuck ]; then
    # The making test table has no clock to tap.
    status=0
    out=$(play --scene MakingTable) || status=$?
    [ "$status" = 1 ] || fail "status $status, not 1: $out"
    grep -qx 'autoplay: stuck in MakingTable at "tap the clock" (customer 0 of 0): waited 0.0 s for "Clock_Object" on the screen' <<<"$out" ||
        fail "no line naming the step and the object: $out"
    echo ok
    exit 0
fi

if [ "$stage" = mischief ]; then
    out=$(play --scene Splash --mischief) || fail "status $?: $out"
    grep -qE '^autoplay: mischief played [1-9][0-9]* pranks$' <<<"$out" || fail "no pranks: $out"
    stage=Splash
else
    out=$(play --scene "$stage" --loops "$loops") || fail "status $?: $out"
fi
echo "$out"
if [ "$stage" = Splash ]; then
    # From the splash the bot goes through the title and the map to every stage in turn.
    played=$(grep -o '^Stage[0-9]: customers served ' <<<"$out" | cut -d: -f1 | tr '\n' ' ')
    [ "$played" = "Stage1 Stage2 Stage3 Stage4 Stage5 " ] || fail "stages played: $played"
    stage='Stage[0-9]'
else
    summaries=$(grep -c "^$stage: customers served " <<<"$out" || true)
    [ "$summaries" = "$loops" ] || fail "$summaries summary lines for $loops loops"
fi
while read -r line; do
    # Every customer served is judged once and pays one coin.
    read -r served matches mismatches specials coins < <(sed -E \
        's/.*served ([0-9]+), matches ([0-9]+), mismatches ([0-9]+), special reactions ([0-9]+), coins ([0-9]+),.*/\1 \2 \3 \4 \5/' <<<"$line")
    [ "$served" -ge 3 ] || fail "only $served customers: $line"
    [ $((matches + mismatches + specials)) = "$served" ] || fail "reactions do not add up: $line"
    [ "$coins" = "$served" ] || fail "coins are not one a customer: $line"
done < <(grep "^$stage: customers served " <<<"$out")
grep -qx 'autoplay: used Corn, Cup, Pint, scoop tool, paddle, gesture scoop, craft popup, spoons, candy, stick, syrup, clock, tissue box; never used nothing' <<<"$out" ||
    fail "not everything was used: $out"
if grep -E '^[0-9:.]+ [EC] ' "$data/icecream.log"; then fail "errors in the log"; fi
echo ok
