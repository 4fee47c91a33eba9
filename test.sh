#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test, in phases:
#  1. the format check (tools/format.sh: every tracked C++ file follows .clang-format);
#  2. the Release build (build/, g++);
#  3. clang-tidy over the project's code (tools/tidy.sh, on build/'s compile
#     commands): only the files whose key is not in tools/tidy-clean.txt, that
#     is those changed since the last clean run was committed;
#  4. the sanitizer build (build-asan/, clang: libFuzzer is clang's): the
#     whole suite with AddressSanitizer and UndefinedBehaviorSanitizer, and
#     the fuzz targets, on the same core, instrumented for libFuzzer too;
#  5. every fuzz target for a short fixed time, all at once (fuzz/run_fuzz.sh);
#  6. the whole suite on the sanitizer build;
#  7. the whole suite on the Release build;
#  8. the Python module's tests (pytest with Debian's python3, python/tests).
# A failed phase does not stop the ones after it (those that need what it
# did fail too); the script fails when any phase did, naming them.
# Then the wall and CPU time (user + system, of every process the phase ran)
# of each phase and in all, and last the Release suite's ctest summary again.
set -euo pipefail
MAZORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$MAZORA_ROOT/tools/setup.sh"
JOBS="$(mazora_jobs)"
export QT_QPA_PLATFORM=offscreen

mazora_install_missing

cd "$MAZORA_ROOT"
times_file="$(mktemp)"
summary="$(mktemp)"
trap 'rm -f "$times_file" "$summary"' EXIT

# Sets cpu to the CPU seconds of every child of this shell that has ended so
# far (in this shell: a subshell would count its own children).
children_cpu() {
  times >"$times_file"
  cpu="$(tail -n 1 "$times_file" | awk '{ t = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); t += p[1] * 60 + p[2] } printf "%.1f", t }')"
}
now() { date +%s.%N; }

phases=()
failures=()
started="$(now)"
children_cpu
started_cpu="$cpu"
# phase NAME COMMAND...: runs one phase and keeps its times.
phase() {
  local name="$1"; shift
  echo "== $name"
  local wall0 cpu0
  wall0="$(now)"
  children_cpu
  cpu0="$cpu"
  local failed=""
  "$@" || { failed="  FAILED"; failures+=("$name"); }
  children_cpu
  phases+=("$(awk -v n="$name" -v w="$(now)" -v w0="$wall0" -v c="$cpu" -v c0="$cpu0" \
    'BEGIN { printf "%-28s %7.0f s %9.0f s", n, w - w0, c - c0 }')$failed")
}

release_build() {
  cmake --preset release >/dev/null && cmake --build --preset release -j "$JOBS"
}
sanitizer_build() {
  cmake --preset asan >/dev/null && cmake --build --preset asan -j "$JOBS"
}
release_tests() {
  ctest --preset release -j "$JOBS" | tee "$summary"
}

phase "Format" "$MAZORA_ROOT/tools/format.sh"
phase "Release build" release_build
phase "clang-tidy" "$MAZORA_ROOT/tools/tidy.sh" "$MAZORA_ROOT/build"
phase "Sanitizer build" sanitizer_build
phase "Fuzzing" "$MAZORA_ROOT/fuzz/run_fuzz.sh" "$MAZORA_ROOT/build-asan" 20
phase "Tests with sanitizers" ctest --preset asan -j "$JOBS"
phase "Tests" release_tests
phase "Python tests" env PYTHONPATH="$MAZORA_ROOT/build/python" MAZORA_BUILD="$MAZORA_ROOT/build" \
  /usr/bin/python3 -m pytest -q -p no:cacheprovider "$MAZORA_ROOT/python/tests"

echo "== Times (wall, CPU = user + system, on $JOBS jobs)"
printf '%-28s %9s %11s\n' "" wall CPU
printf '%s\n' "${phases[@]}"
children_cpu
awk -v w="$(now)" -v w0="$started" -v c="$cpu" -v c0="$started_cpu" \
  'BEGIN { printf "%-28s %7.0f s %9.0f s\n", "Total", w - w0, c - c0 }'
if [ "${#failures[@]}" -gt 0 ]; then
  echo "test.sh: failed: $(printf '%s, ' "${failures[@]}" | sed 's/, $//')"
fi
# The Release suite's closing lines end the output.
sed -n '/tests passed, /,$p' "$summary"
[ "${#failures[@]}" -eq 0 ]
