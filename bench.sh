#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the benchmarks (Release, in build/), runs
# them and prints each figure beside its limit or budget; the raw results go
# to build/bench.json. Arguments go to the benchmark program, for instance
# --benchmark_filter=Tick; MAZORA_BENCH_REPETITIONS (default 5) sets how many
# times each figure is measured. No timing here decides a test.
set -euo pipefail
MAZORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$MAZORA_ROOT/tools/setup.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# python3 prints the table from the JSON.
mazora_install_missing python3
mazora_configure build -DCMAKE_BUILD_TYPE=Release
cmake --build "$MAZORA_ROOT/build" --target mazora_bench -j "$(mazora_jobs)"

"$MAZORA_ROOT/build/bench/mazora_bench" \
  --benchmark_repetitions="${MAZORA_BENCH_REPETITIONS:-5}" \
  --benchmark_display_aggregates_only=true \
  --benchmark_out="$MAZORA_ROOT/build/bench.json" --benchmark_out_format=json \
  "$@"
python3 "$MAZORA_ROOT/bench/bench_table.py" "$MAZORA_ROOT/build/bench.json"
echo "Raw results: $MAZORA_ROOT/build/bench.json"
# train() from Python against mazora-train, with Debian's interpreter.
cmake --build "$MAZORA_ROOT/build" --target mazora_python mazora-train -j "$(mazora_jobs)"
/usr/bin/python3 "$MAZORA_ROOT/bench/python_train.py" "$MAZORA_ROOT/build"
