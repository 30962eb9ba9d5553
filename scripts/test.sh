#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Tabivo, checks the layout of the C++ sources and the QML
# (scripts/lint.sh --fast) and runs every test (C++, QML, interop).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
if [ -f tests/interop/package.json ]; then
  (cd tests/interop && npm ci --no-audit --no-fund --loglevel=error)
fi
# Paths inside the clone are hashed relative to it, so another clone or work tree reuses the cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake --preset dev >/dev/null
cmake --build --preset dev
bash scripts/lint.sh --fast build/dev
# Two tests at a time on the two cores; the journeys, which drive whole devices, run alone.
ctest --preset dev -j2 "$@"
