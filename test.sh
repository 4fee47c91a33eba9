#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#  1. the fuzz target of the maze loader (clang + libFuzzer), for a short fixed time;
#  2. the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/);
#  3. the whole suite on the Release build (build/), whose ctest summary ends the output.
set -euo pipefail
MAZORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$MAZORA_ROOT/tools/setup.sh"
JOBS="$(mazora_jobs)"
export QT_QPA_PLATFORM=offscreen

mazora_install_missing

echo "== Release build"
mazora_configure build -DCMAKE_BUILD_TYPE=Release
cmake --build "$MAZORA_ROOT/build" -j "$JOBS"

echo "== Sanitizer build"
mazora_configure build-asan -DCMAKE_BUILD_TYPE=Debug -DMAZORA_SANITIZE=ON -DMAZORA_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-O1"
cmake --build "$MAZORA_ROOT/build-asan" -j "$JOBS"

echo "== Fuzz build"
CXX=clang++ mazora_configure build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAZORA_GUI=OFF -DMAZORA_TESTS=OFF \
  -DMAZORA_BENCH=OFF -DMAZORA_FUZZ=ON
cmake --build "$MAZORA_ROOT/build-fuzz" -j "$JOBS"

echo "== Fuzzing the maze loader"
"$MAZORA_ROOT/fuzz/run_fuzz.sh" "$MAZORA_ROOT/build-fuzz" 20

echo "== Tests with sanitizers"
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
LSAN_OPTIONS="suppressions=$MAZORA_ROOT/tests/lsan.supp" \
  ctest --test-dir "$MAZORA_ROOT/build-asan" --output-on-failure -j "$JOBS"

echo "== Tests"
ctest --test-dir "$MAZORA_ROOT/build" --output-on-failure -j "$JOBS"
