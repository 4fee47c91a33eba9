#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over every source file of the
# project in a build folder's compile_commands.json: the window, the core, the
# tools, the tests and the benchmarks, with the findings in their headers, but
# nothing in generated files or in Qt's, GoogleTest's or the system's headers.
# Exits non-zero on any finding.
#
#   tools/tidy.sh [BUILD_DIR]   (default: build, configured by cmake)
set -euo pipefail
MAZORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$MAZORA_ROOT/build}" && pwd)"
JOBS="${MAZORA_TIDY_JOBS:-$(nproc 2>/dev/null || echo 2)}"

if [ ! -f "$BUILD/compile_commands.json" ]; then
  echo "tidy: no $BUILD/compile_commands.json; configure the build first" >&2
  exit 2
fi

# Paths are regular expressions to run-clang-tidy and clang-tidy.
quote() { printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g'; }
folders='(app|bench|charts|chase|cli|commands|drawing|examples|fuzz|learn|model|tests)'
sources="^$(quote "$MAZORA_ROOT")/$folders/"
# Headers are reached through the source tree and through the links of the
# build's layer folders (cmake/Layers.cmake).
headers="^($(quote "$MAZORA_ROOT")|$(quote "$BUILD")/layers/[^/]+)/$folders/"

run-clang-tidy -quiet -p "$BUILD" -j "$JOBS" \
  -config='' -header-filter="$headers" "$sources" \
  2>&1 | sed -E '/^clang-tidy(-[0-9]+)? .*-p=/d; /^[0-9]+ warnings? generated\.$/d; /^Suppressed [0-9]+ warnings/d; /^Use -header-filter=/d'
