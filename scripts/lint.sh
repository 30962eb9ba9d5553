#!/usr/bin/env bash
# Checks the sources the way review would: layout (clang-format), QML (qmllint, and colours only
# from the palette) and, for the C++ files changed since a commit, clang-tidy.
#
#   scripts/lint.sh [--fast] [--all | <commit>] [build directory]
#
#   --fast      layout and QML only (what scripts/test.sh runs after the build)
#   --all       clang-tidy over every C++ file of the build instead of the changed ones
#   <commit>    clang-tidy over the files changed since this commit (default: origin's or
#               main's merge base, else HEAD)
#
# qmllint reads the module "Tabivo" and the C++ types of "Tabivo.Core" from the build directory
# (default build/dev, after `cmake --preset dev` and a build), so the build must come first.
set -euo pipefail
cd "$(dirname "$0")/.."

fast=0 all=0 since="" build=build/dev
for arg in "$@"; do
  case "$arg" in
    --fast) fast=1 ;;
    --all) all=1 ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    *) if [ -d "$arg" ]; then build=$arg; else since=$arg; fi ;;
  esac
done

CLANG_FORMAT=${CLANG_FORMAT:-clang-format-14}
CLANG_TIDY=${CLANG_TIDY:-clang-tidy-14}
QMLLINT=${QMLLINT:-/usr/lib/qt6/bin/qmllint}
# The QML warning kinds that fail the check: a misspelt or unknown property, a name that does
# not resolve, a missing import or type, a wrong signal handler, a required property left unset.
QMLLINT_FATAL=(--unqualified warning --property warning --import warning --type warning
               --signal warning --required warning --alias warning --deprecated warning
               --with warning --inheritance-cycle warning --deferred-property-id info)
failed=0

cpp_sources() {
  git ls-files -- src tests tools bench fuzz | grep -E '\.(cpp|h|hpp|cc|cxx)$' || true
}

check_format() {
  local files
  mapfile -t files < <(cpp_sources)
  local report
  if ! report=$("$CLANG_FORMAT" --dry-run --Werror "${files[@]}" 2>&1); then
    # One line per file: its first difference (the full listing repeats every changed line).
    grep -E '^[^ ].*: error: ' <<<"$report" | sort -t: -k1,1 -u >&2 || echo "$report" >&2
    echo "lint: layout differs from .clang-format; fix with: $CLANG_FORMAT -i <files>" >&2
    failed=1
  fi
}

check_qml() {
  if [ ! -f "$build/qml/Tabivo/qmldir" ]; then
    echo "lint: $build/qml/Tabivo/qmldir missing: build first (cmake --build $build)" >&2
    failed=1
    return
  fi
  "$build/bin/tabivo-qmltypes" "$build/qml" >/dev/null
  local files
  mapfile -t files < <({ git ls-files -- 'qml/*.qml'; git ls-files --others --exclude-standard -- 'qml/*.qml'; })
  if ! "$QMLLINT" -I "$build/qml" "${QMLLINT_FATAL[@]}" "${files[@]}"; then
    echo "lint: qmllint found problems in qml/" >&2
    failed=1
  fi
}

changed_cpp() {
  if [ "$all" = 1 ]; then
    cpp_sources | grep -E '\.(cpp|cc|cxx)$'
    return
  fi
  if [ -z "$since" ]; then
    since=$(git merge-base HEAD origin/main 2>/dev/null || git merge-base HEAD main 2>/dev/null || echo HEAD)
  fi
  { git diff --name-only --diff-filter=ACMR "$since" -- src tests tools bench
    git ls-files --others --exclude-standard -- src tests tools bench; } |
    grep -E '\.(cpp|h)$' | sed -E 's/\.h$/.cpp/' | sort -u | while read -r f; do [ -f "$f" ] && echo "$f"; done
}

check_tidy() {
  local db="$build/compile_commands.json"
  if [ ! -f "$db" ]; then
    echo "lint: $db missing: configure with cmake --preset dev first" >&2
    failed=1
    return
  fi
  local root files=()
  root=$(pwd)
  while read -r f; do
    grep -q "\"file\": \"$root/$f\"" "$db" && files+=("$f")
  done < <(changed_cpp)
  echo "lint: clang-tidy over ${#files[@]} file(s)"
  [ ${#files[@]} -eq 0 ] && return
  if ! printf '%s\n' "${files[@]}" |
      xargs -P "${LINT_JOBS:-2}" -n 4 "$CLANG_TIDY" -p "$build" --quiet --warnings-as-errors='*' 2>/dev/null; then
    echo "lint: clang-tidy found problems" >&2
    failed=1
  fi
}

# Colours come from the palette, qml/AppTheme.js, by role: a value written anywhere else would
# drift from its role in one theme or the other.
check_colours() {
  local hits
  hits=$(git grep --untracked -nE '"#[0-9A-Fa-f]{3,8}"|[Cc]olou?r[A-Za-z]*: *"[a-z]+"' \
           -- 'qml/*.qml' 'qml/*.js' ':!qml/AppTheme.js' | grep -v '"transparent"' || true)
  if [ -n "$hits" ]; then
    echo "$hits" >&2
    echo "lint: colour values outside qml/AppTheme.js; name a role there instead" >&2
    failed=1
  fi
}

check_format
check_qml
check_colours
[ "$fast" = 1 ] || check_tidy
[ "$failed" = 0 ] && echo "lint: clean"
exit "$failed"
