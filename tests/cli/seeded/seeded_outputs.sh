#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tools with fixed seeds on every example and prints one
# "sha256  name" line per output (the trained file, the curve, the summary,
# the comparison's CSV). Seeded runs are part of what the program promises:
# the same seed and file give the same bytes.
#
#   seeded_outputs.sh BUILD_DIR EXAMPLES_DIR          prints the sums
#   seeded_outputs.sh BUILD_DIR EXAMPLES_DIR SUMS     compares with SUMS
set -euo pipefail
build="$1"
examples="$2"
train="$build/cli/mazora-train"
compare="$build/cli/mazora-compare"
work="$(mktemp -d)"
if [ -n "${SEEDED_KEEP:-}" ]; then echo "seeded outputs kept in $work" >&2; else trap 'rm -rf "$work"' EXIT; fi
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work"

run() { # run NAME COMMAND...: the command's standard output becomes NAME.out
  local name="$1"; shift
  "$@" >"$work/$name.out" 2>"$work/$name.err" || { echo "$name: exit $?" >"$work/$name.out"; }
}

for ex in "$examples"/*.mzr "$examples"/*.mzl; do
  base="$(basename "$ex")"
  ext="${base##*.}"
  run "$base.train" "$train" "$ex" -o "$work/$base.train.$ext" --seed 11 --episodes 40 --curve "$work/$base.train.csv"
  learners=()
  # A lesson file compares its own learner; a maze file needs some.
  [ "$ext" = mzr ] && learners=(--learner q --learner sarsa:alpha=0.4)
  run "$base.compare" "$compare" "$ex" --seeds 3 --episodes 25 --jobs 2 --csv "$work/$base.compare.csv" "${learners[@]}"
  run "$base.compare-reward" "$compare" "$ex" --seeds 2 --episodes 20 --jobs 1 --metric reward --smooth 3 \
    --csv "$work/$base.compare-reward.csv" --learner expected-sarsa --learner double-q
done
for learner in q sarsa expected-sarsa double-q dyna-q:planning=5 sweep plan q:explore=softmax,temperature=0.5; do
  for ex in dyna-maze.mzr two-rooms.mzr blocking-maze.mzr; do
    name="$ex.${learner//[:=,]/_}"
    run "$name" "$train" "$examples/$ex" -o "$work/$name.mzr" --seed 5 --episodes 30 --runs 2 \
      --learner "$learner" --curve "$work/$name.csv"
  done
  run "dyna-maze.until.${learner//[:=,]/_}" "$train" "$examples/dyna-maze.mzr" -o "$work/until.mzr" \
    --seed 9 --until-learned --learner "$learner"
  mv "$work/until.mzr" "$work/dyna-maze.until.${learner//[:=,]/_}.mzr"
done
# Timings in the summaries are the machine's, not the run's.
sed -i -E 's/[0-9.]+[kMG]? steps\/s/N steps\/s/g' "$work"/*.out
rm -f "$work"/*.err
sums="$(cd "$work" && find . -type f -printf '%P\n' | LC_ALL=C sort | xargs sha256sum)"
if [ $# -ge 3 ]; then
  if ! diff <(printf '%s\n' "$sums") "$3"; then
    echo "seeded outputs differ from $3 (lines with < are now, > expected)" >&2
    exit 1
  fi
  echo "seeded outputs: $(printf '%s\n' "$sums" | wc -l) files as expected"
else
  printf '%s\n' "$sums"
fi
