#!/usr/bin/env bash
# A long evening under faults (the test command runs a short one as journey_faults): the demo POS
# server and three devices on a private desktop, with the POS server killed and restarted, links
# cut for up to a minute, answers stalled and devices killed, at chosen and seeded-random moments.
# Prints the seed first and the figures at the end; the same seed and length replay the evening.
#
#   scripts/fault-journey.sh [--seed N] [--orders N] [--short-faults] [--keep-logs DIR]
#
# Defaults: a new seed, 200 orders, faults as long as an evening sees them (on a busy 2-core
# machine about 45 orders take half an hour).
# Needs the built tree (build/dev, or TABIVO_BIN_DIR) and the packages of scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."

orders=200
long=--long-faults
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seed|--keep-logs) extra+=("$1" "${2:?$1 needs a value}"); shift 2;;
    --orders) orders=${2:?--orders needs a number}; shift 2;;
    --short-faults) long=""; shift;;
    *) echo "fault-journey.sh: unknown option $1" >&2; exit 2;;
  esac
done

bin_dir=${TABIVO_BIN_DIR:-build/dev/bin}
for program in tabivo tabivo-pos-demo; do
  [ -x "$bin_dir/$program" ] || { echo "fault-journey.sh: no $bin_dir/$program; build the tree first" >&2; exit 2; }
done
exec /usr/bin/python3 tests/journey/run_faults.py --bin-dir "$bin_dir" --orders "$orders" $long "${extra[@]}"
