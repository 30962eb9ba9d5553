#!/usr/bin/env bash
# Builds every fuzz/*_fuzz.cpp as a libFuzzer target with clang-14 (address and undefined
# behaviour sanitizers) and runs each for a bounded time: fuzz/run.sh [seconds per target, 30].
#
# A target names the project sources it needs on a line of its own:
#   // fuzz-sources: src/json/json_value.cpp src/json/json_dom.cpp
# Every src/* folder is on the include path; Qt Core and simdjson are linked.
# A seed corpus, when present, lives in fuzz/corpus/<target>/. Any crash, leak, sanitizer
# report or time-out fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
out="build/fuzz"
mkdir -p "$out"

includes=()
for dir in src/*/; do includes+=("-I$dir"); done
qt_flags=$(pkg-config --cflags --libs Qt6Core)

status=0
for target in fuzz/*_fuzz.cpp; do
  [ -e "$target" ] || continue
  name=$(basename "$target" .cpp)
  sources=$(sed -n 's|^// fuzz-sources:||p' "$target" | tr '\n' ' ')
  echo "fuzz: building $name"
  # shellcheck disable=SC2086
  clang++-14 -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    "${includes[@]}" "$target" $sources $qt_flags -lsimdjson -o "$out/$name"
  corpus="$out/corpus-$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds+=("fuzz/corpus/$name")
  echo "fuzz: running $name for ${seconds}s"
  if ! "$out/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       "$corpus" "${seeds[@]}" >"$out/$name.log" 2>&1; then
    echo "fuzz: $name FAILED, see $out/$name.log"
    tail -40 "$out/$name.log"
    status=1
  else
    grep -E "stat::number_of_executed_units|Done" "$out/$name.log" | tail -2
  fi
done
exit $status
