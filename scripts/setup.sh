#!/usr/bin/env bash
# Installs every Debian package Tabivo needs to build, run and test. Idempotent and quiet:
# the package index is refreshed once, and only packages that are missing are installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-declarative-private-dev qt6-websockets-dev qt6-httpserver-dev qt6-multimedia-dev qt6-tools-dev
  qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qtqml-models qml6-module-qtquick-dialogs qml6-module-qtmultimedia
  qml6-module-qttest qml6-module-qtquick-shapes
  qt6-qpa-plugins libqt6svg6 libgl1-mesa-dri
  qcoro-qt6-dev libsimdjson-dev
  clang-14 libclang-rt-14-dev clang-format-14 clang-tidy-14
  dbus
  # the journeys: a virtual display, the accessibility bus and its Python client
  xvfb at-spi2-core python3-pyatspi
  # the fault journey brings the kitchen's window to the front to turn its grid
  python3-xlib
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "setup: installing ${#missing[@]} package(s): ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq >/dev/null
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
