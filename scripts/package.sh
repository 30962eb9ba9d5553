#!/usr/bin/env bash
# Builds the Debian packages tabivo and tabivo-pos-demo from the release build:
#   build/release/packages/tabivo_<version>_<arch>.deb, tabivo-pos-demo_<version>_<arch>.deb
# Only the two programs are built (the release preset leaves the tests out), niced and under the
# shared build lock, so a build on a shared machine waits its turn.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
lock=${TABIVO_BUILD_LOCK:-/tmp/tabivo-build.lock}

# Installing must not build every target of the tree first.
cmake --preset release -DTABIVO_BUILD_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
flock "$lock" nice -n 15 cmake --build --preset release --target tabivo tabivo-pos-demo tabivo_package_docs

rm -rf build/release/packages
(cd build/release && cpack -G DEB -B "$PWD/packages" >/dev/null)
rm -rf build/release/packages/_CPack_Packages
ls -1 build/release/packages/*.deb
