#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#  1. the fuzz target of the maze loader (clang + libFuzzer), for a short fixed time;
#  2. the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/);
#  3. clang-tidy over the project's code (tools/tidy.sh, on build/'s compile commands);
#  4. the whole suite on the Release build (build/), whose ctest summary ends the output.
set -euo pipefail
MAZORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$MAZORA_ROOT/tools/setup.sh"
JOBS="$(mazora_jobs)"
export QT_QPA_PLATFORM=offscreen

mazora_install_missing

# The three builds are CMakePresets.json's: release (build/), asan
# (build-asan/) and fuzz (build-fuzz/).
cd "$MAZORA_ROOT"

echo "== Release build"
cmake --preset release >/dev/null
cmake --build --preset release -j "$JOBS"

echo "== Sanitizer build"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$JOBS"

echo "== Fuzz build"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$JOBS"

echo "== Fuzzing the maze loader"
"$MAZORA_ROOT/fuzz/run_fuzz.sh" "$MAZORA_ROOT/build-fuzz" 20

echo "== Tests with sanitizers"
ctest --preset asan -j "$JOBS"

echo "== clang-tidy"
"$MAZORA_ROOT/tools/tidy.sh" "$MAZORA_ROOT/build"

echo "== Tests"
ctest --preset release -j "$JOBS"
