#!/usr/bin/env bash
# Builds the asan preset (AddressSanitizer with LeakSanitizer, UndefinedBehaviorSanitizer) and
# runs the whole test suite under it. Fails when a test fails or when any process of the run,
# helper servers included, wrote a sanitizer report. Not part of scripts/test.sh: it takes long.
#
#   scripts/sanitize.sh [ctest arguments, e.g. -R hublink]
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -f tests/interop/package.json ] && [ ! -d tests/interop/node_modules ]; then
  (cd tests/interop && npm ci --no-audit --no-fund --loglevel=error)
fi
[ -f build/asan/build.ninja ] || cmake --preset asan >/dev/null
cmake --build --preset asan

reports="$(mktemp -d)"
trap 'rm -rf "$reports"' EXIT
# Every process writes its reports to its own file under $reports, so those of child processes
# (the demo server, the interop servers) are seen too.
# Full stacks (slower): Qt is built without frame pointers, so the fast unwinder stops at the
# first Qt frame and a suppression could not tell a leak inside Qt from one in our code.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
# The journeys' deadlines (a client's window on the accessibility bus, a push arriving) grow
# with the sanitizer's slowness.
export TABIVO_TEST_TIME_SCALE=4
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$reports/ubsan"

# Left out: ui_demo_hostile_sizes measures how promptly the client answers after a push of
# 100,000 tables. Under the sanitizer handling that push takes longer than the server waits for a
# silent client, so the server drops the link and the test cannot hold; the same lists at normal
# sizes run under the sanitizer in the other screen and store tests.
status=0
ctest --preset asan -E '^ui_demo_hostile_sizes$' "$@" || status=$?

if compgen -G "$reports/*" >/dev/null; then
  echo "sanitize: reports written by the run:" >&2
  for file in "$reports"/*; do
    echo "==== $(basename "$file")" >&2
    cat "$file" >&2
  done
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "sanitize: tests failed" >&2
  exit "$status"
fi
echo "sanitize: no sanitizer report"
