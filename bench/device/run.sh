#!/bin/sh
# The device figures in one command: start-up beside a bare window, idle cost of a kiosk and a
# kitchen viewer, and how soon the next push is answered after hostile sizes (40 MB table name,
# 100,000 tables, 10,000 menu items), each against its goal.
#
#   bench/device/run.sh [build dir] [idle seconds]
set -eu
bin="${1:-build/dev}/bin"
seconds="${2:-60}"
export QT_QPA_PLATFORM=offscreen QT_QUICK_CONTROLS_STYLE=Material

echo "== start-up (goal: first frame at most 1.5x the bare window; data at most 100 ms after it)"
"$bin/bench_startup" --rounds 7 | grep -v '^round'

echo "== idle (goal: under 1 % of one core)"
"$bin/bench_idle" --seconds "$seconds" | grep -E '^idle|timer events'

echo "== hostile sizes (goal: next push handled and shown within 1000 ms)"
for test in tst_demo_hostile tst_demo_hostile_sizes; do
    "$bin/$test" 2>/dev/null | sed -n 's/.*next push handled and shown \([0-9]*\) ms after \(.*\)/\1 \2/p' |
        while read -r ms what; do
            awk -v ms="$ms" -v what="$what" 'BEGIN { printf "after %-22s %5d ms, %.2fx the goal\n", what, ms, ms / 1000 }'
        done
done
