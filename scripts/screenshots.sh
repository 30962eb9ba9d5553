#!/usr/bin/env bash
# Renders every screen and dialog offscreen, as a phone (390x844) and as a tablet (1280x800), in
# the light theme and (for the screens of each area) the dark theme, into docs/screenshots/. Uses
# the UI test binary and its fixture restaurant; builds it first in the given build directory
# (default build/dev, configured by `cmake --preset dev`).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
cmake --build "$build" --target tst_ui >/dev/null
out=docs/screenshots
mkdir -p "$out"
rm -f "$out"/*.png
# One process per file: each area's pictures start from a fresh store, whatever another left.
for file in tests/ui/screenshots/tst_screenshots*.qml; do
  for size in 390x844 1280x800; do
    QT_QPA_PLATFORM=offscreen QT_QUICK_CONTROLS_STYLE=Material \
    TABIVO_SCREENSHOT_DIR="$PWD/$out" TABIVO_SCREEN_SIZE=$size \
      "$build/bin/tst_ui" -input "$file" >/dev/null
  done
done
# The screens of each area in the dark theme as well (their light pictures come from the run above).
for file in tests/ui/screenshots/tst_screenshots_*.qml; do
  for size in 390x844 1280x800; do
    QT_QPA_PLATFORM=offscreen QT_QUICK_CONTROLS_STYLE=Material QT_QUICK_CONTROLS_MATERIAL_THEME=Dark \
    TABIVO_SCREENSHOT_DIR="$PWD/$out" TABIVO_SCREEN_SIZE=$size \
      "$build/bin/tst_ui" -input "$file" >/dev/null
  done
done
# Saving a picture reports no failure in QML: check that every one was written.
for device in phone tablet; do
  for screen in start pin settings-server settings-table-picker settings-printers settings-assigned-tables; do
    [ -s "$out/$device-$screen.png" ] || { echo "screenshots: $out/$device-$screen.png was not written" >&2; exit 1; }
  done
  for theme in light dark; do
    for screen in kitchen-by-order kitchen-by-entry kitchen-order-dialog kitchen-history kitchen-offline \
                  kitchen-bands kitchen-bands-by-entry kitchen-all-day \
                  order-safety-restored order-safety-checking order-safety-unknown; do
      picture="$out/$device-$theme-$screen.png"
      [ -s "$picture" ] || { echo "screenshots: $picture was not written" >&2; exit 1; }
    done
  done
done
# The kitchen's list of orders served here, to recall one.
for device in phone tablet; do
  for theme in light dark; do
    picture="$out/$device-$theme-kitchen-recall-list.png"
    [ -s "$picture" ] || { echo "screenshots: $picture was not written" >&2; exit 1; }
  done
done
for device in phone tablet; do
  for theme in light dark; do
    for screen in order-staff cart-lines cart-line-edit cart-note cart-delivery-question cart-company \
                  order-kiosk-waiting order-kiosk-terms order-kiosk-ordering order-kiosk-drawer order-kiosk-idle \
                  order-takeaway; do
      picture="$out/$device-$theme-$screen.png"
      [ -s "$picture" ] || { echo "screenshots: $picture was not written" >&2; exit 1; }
    done
  done
done
for device in phone tablet; do
  for theme in light dark; do
    for what in map attention move takeaway order-change-drawer settings-drawer ban-groups assigned-tables last-order \
                select-order customer-count table-tag; do
      picture="$out/$device-$theme-tablemap-$what.png"
      [ -s "$picture" ] || { echo "screenshots: $picture was not written" >&2; exit 1; }
    done
  done
done
for device in phone tablet; do
  for theme in light dark; do
    for screen in grid order-list order-cart staff-grid list details-staff details-kiosk modifiers-level1 modifiers-loop; do
      [ -s "$out/$device-$theme-menu-$screen.png" ] || { echo "screenshots: $out/$device-$theme-menu-$screen.png was not written" >&2; exit 1; }
    done
  done
done
ls "$out"/*.png
