#!/usr/bin/env bash
# run_fuzz.sh BUILD_DIR SECONDS: runs every fuzz target of BUILD_DIR for
# SECONDS each on a copy of its seed corpus (fuzz/corpus/<target>/), so the
# committed corpus is never written to.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$1"
seconds="${2:-20}"
shopt -s nullglob
for bin in "$build"/fuzz/*_fuzz; do
  name="$(basename "$bin")"
  work="$(mktemp -d)"
  if [ -d "$here/corpus/$name" ]; then cp -r "$here/corpus/$name/." "$work/"; fi
  echo "fuzzing $name for ${seconds}s"
  # Crash inputs go beside the binary, never into the source tree.
  "$bin" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/fuzz/" "$work" 2>&1 | tail -n 12
  rm -rf "$work"
done
