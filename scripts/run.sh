#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Tabivo and runs the client. When the demo POS server is
# built it is started first on 127.0.0.1:8090 (the client's default address) and stopped after.
set -euo pipefail
cd "$(dirname "$0")/.."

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
"$bin/tabivo" "$@"
