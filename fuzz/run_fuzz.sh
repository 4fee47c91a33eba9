#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run_fuzz.sh BUILD_DIR SECONDS: runs every fuzz target of BUILD_DIR (the
# asan preset's build-asan/ or the fuzz preset's build-fuzz/) for SECONDS
# each, all at the same time, each on a copy of its seed corpus
# (fuzz/corpus/<target>/), so the committed corpus is
# never written to. Prints each one's closing lines, target by target, and
# fails when any of them found a fault.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$1"
seconds="${2:-20}"
shopt -s nullglob
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
names=()
for bin in "$build"/fuzz/*_fuzz; do
  name="$(basename "$bin")"
  names+=("$name")
  mkdir -p "$work/$name/corpus"
  if [ -d "$here/corpus/$name" ]; then cp -r "$here/corpus/$name/." "$work/$name/corpus/"; fi
  echo "fuzzing $name for ${seconds}s"
  # Crash inputs go beside the binary, never into the source tree.
  ( status=0
    "$bin" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/fuzz/" \
      "$work/$name/corpus" >"$work/$name/log" 2>&1 || status=$?
    echo "$status" >"$work/$name/status" ) &
done
wait
failed=0
for name in "${names[@]}"; do
  echo "-- $name"
  if [ "$(cat "$work/$name/status")" = 0 ]; then
    tail -n 12 "$work/$name/log"
  else
    tail -n 80 "$work/$name/log"
    echo "fuzz: $name found a fault (input in $build/fuzz/)" >&2
    failed=1
  fi
done
if [ "${#names[@]}" -eq 0 ]; then
  echo "fuzz: no fuzz target in $build/fuzz" >&2
  exit 1
fi
exit "$failed"
