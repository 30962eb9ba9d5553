#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Tabivo and runs the client. When the demo POS server is
# built it is started first on 127.0.0.1:8090 (the client's default address) and stopped after.
#
#   scripts/run.sh [--device staff|kiosk|kitchen|all] [client arguments...]
#
# Without --device the client keeps its options where it always does. With --device it runs as
# that device type of the demo restaurant, with an options file of its own under
# build/demo-devices/<type>/ (made on first use, kept after, so changes in the settings stay):
# staff is a waiter's device, kiosk a guest's screen fixed to table T5, kitchen a kitchen viewer
# following printers 1 to 6. "all" starts the three side by side.
set -euo pipefail
cd "$(dirname "$0")/.."

device=""
if [ "${1:-}" = "--device" ]; then
  device=${2:-}
  shift 2 || { echo "run.sh: --device needs staff, kiosk, kitchen or all" >&2; exit 2; }
fi
case "$device" in
  ""|staff|kiosk|kitchen|all) ;;
  *) echo "run.sh: unknown device type \"$device\" (staff, kiosk, kitchen or all)" >&2; exit 2;;
esac

bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev

bin=build/dev/bin
server_pid=""
if [ -x "$bin/tabivo-pos-demo" ]; then
  "$bin/tabivo-pos-demo" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true' EXIT
fi

# The options file of a demo device type (appType 0 kiosk, 1 kitchen viewer, 2 staff). The
# waiter follows the kitchen's printers too, so the table map's bell lights when an order changes.
kitchen_printers='"true","true","true","true","true","true","false","false","false","false","false","false"'
device_options() {
  case "$1" in
    staff) printf '{"server":"127.0.0.1:8090","appType":2,"kioskTable":-1,"printList":[%s]}' "$kitchen_printers";;
    kiosk) echo '{"server":"127.0.0.1:8090","appType":0,"kioskTable":5,"showWarning":true}';;
    kitchen) printf '{"server":"127.0.0.1:8090","appType":1,"printList":[%s]}' "$kitchen_printers";;
  esac
}

# Runs the client as one demo device type, with its own options and data folders (the data folder
# keeps its unsent carts).
run_device() {
  local config="$PWD/build/demo-devices/$1"
  mkdir -p "$config/Tabivo/tabivo"
  [ -f "$config/Tabivo/tabivo/tabivo.json" ] || device_options "$1" >"$config/Tabivo/tabivo/tabivo.json"
  shift
  XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$config/data" "$bin/tabivo" "$@"
}

case "$device" in
  "") "$bin/tabivo" "$@";;
  all)
    run_device kitchen "$@" & kitchen_pid=$!
    run_device kiosk "$@" & kiosk_pid=$!
    run_device staff "$@"
    wait "$kitchen_pid" "$kiosk_pid";;
  *) run_device "$device" "$@";;
esac
