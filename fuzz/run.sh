#!/usr/bin/env bash
# Builds every fuzz/*_fuzz.cpp as a libFuzzer target with clang-14 (address and undefined
# behaviour sanitizers) and runs each for a bounded time:
#   fuzz/run.sh [seconds per target, 30] [target names, default all]
# FUZZ_FLAGS adds libFuzzer options, e.g. "-fork=1 -ignore_crashes=1" for a long run that keeps
# going past findings (each is left in build/fuzz/<target>-crash-*).
#
# A target names the project sources it needs on a line of its own:
#   // fuzz-sources: src/json/json_value.cpp src/json/json_dom.cpp
# Every src/* folder is on the include path; Qt Core and simdjson are linked.
# A target that needs whole project libraries (moc, QCoro, more Qt modules) names them instead:
#   // fuzz-libraries: tabivo_store
# and is built by CMake in a clang tree of its own (build/fuzz/tree, see fuzz/CMakeLists.txt),
# whose objects are kept between runs; its fuzz-sources lines then add sources to it.
# A seed corpus, when present, lives in fuzz/corpus/<target>/. Any crash, leak, sanitizer
# report or time-out fails the script. Every compile holds the machine's shared build lock.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
shift || true
wanted=("$@")
out="build/fuzz"
tree="$out/tree"
lock=/tmp/tabivo-build.lock
mkdir -p "$out"
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1

includes=()
for dir in src/*/; do includes+=("-I$dir"); done
qt_flags=$(pkg-config --cflags --libs Qt6Core)
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined"

# clang 14 cannot emit the function-type check's prologue for split coroutines with coverage on
# ("Cannot represent a difference across sections"), so the tree goes without that one check.
configure_tree() {
  [ -n "$tree_configured" ] && return
  tree_configured=1
  cmake -S . -B "$tree" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE= \
    -DCMAKE_CXX_FLAGS="-g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link $sanitizers -fno-sanitize=function" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DTABIVO_BUILD_TESTS=OFF -DTABIVO_BUILD_BENCH=OFF \
    -DTABIVO_ONLY_AREAS="src/json;src/common;src/signalr;src/model;src/platform;src/rules;src/kitchen;src/store;fuzz" >"$out/configure.log"
}

status=0
tree_configured=
for target in fuzz/*_fuzz.cpp; do
  [ -e "$target" ] || continue
  name=$(basename "$target" .cpp)
  if [ ${#wanted[@]} -gt 0 ] && [[ ! " ${wanted[*]} " =~ " $name " ]]; then continue; fi
  echo "fuzz: building $name"
  if grep -q '^// fuzz-libraries:' "$target"; then
    configure_tree
    flock "$lock" cmake --build "$tree" --target "$name" >"$out/$name.build.log" || {
      tail -40 "$out/$name.build.log"
      exit 1
    }
    cp "$tree/bin/$name" "$out/$name"
  else
    sources=$(sed -n 's|^// fuzz-sources:||p' "$target" | tr '\n' ' ')
    # shellcheck disable=SC2086
    flock "$lock" clang++-14 -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer $sanitizers \
      "${includes[@]}" "$target" $sources $qt_flags -lsimdjson -o "$out/$name"
  fi
  corpus="$out/corpus-$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds+=("fuzz/corpus/$name")
  echo "fuzz: running $name for ${seconds}s"
  # shellcheck disable=SC2086
  if ! "$out/$name" ${FUZZ_FLAGS:-} -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$out/$name-" "$corpus" "${seeds[@]}" >"$out/$name.log" 2>&1; then
    echo "fuzz: $name FAILED, see $out/$name.log"
    tail -40 "$out/$name.log"
    status=1
  else
    grep -E "stat::number_of_executed_units|stat::average_exec_per_sec|Done" "$out/$name.log" | tail -3
  fi
done
exit $status
