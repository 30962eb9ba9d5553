#!/usr/bin/env bash
# Renders the start page, the PIN dialog and each settings tab offscreen, as a phone (390x844)
# and as a tablet (1280x800), into screenshots/. Uses the UI test binary and its fixture
# restaurant; builds it first when a build directory is given (default build/dev).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
cmake --build "$build" --target tst_ui >/dev/null
mkdir -p screenshots
for size in 390x844 1280x800; do
  QT_QPA_PLATFORM=offscreen QT_QUICK_CONTROLS_STYLE=Material \
  TABIVO_SCREENSHOT_DIR="$PWD/screenshots" TABIVO_SCREEN_SIZE=$size \
    "$build/bin/tst_ui" -input tests/ui/screenshots >/dev/null
done
ls screenshots/*.png
