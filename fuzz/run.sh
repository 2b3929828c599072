#!/usr/bin/env bash
# Builds the fuzz targets (preset "fuzz", clang) and runs each for the given
# number of seconds, 15 by default, from the committed seeds (fuzz/seeds and
# the target's fuzz/corpus, inputs of past campaigns that raised coverage).
# New inputs are kept in build/fuzz/corpus, crashing ones in
# build/fuzz/findings; the first crash, leak or broken fact ends the script
# with its log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p build/fuzz/findings
for target in rules_fuzz loadrules_fuzz boardfile_fuzz puzzletext_fuzz play_fuzz keptgame_fuzz solver_fuzz; do
  corpus=build/fuzz/corpus/$target
  log=build/fuzz/$target.log
  mkdir -p "$corpus"
  if ! env $(fuzz/options.sh env "$target") build/fuzz/fuzz/$target \
      -max_total_time="$seconds" -print_final_stats=1 $(fuzz/options.sh args "$target") \
      -artifact_prefix="build/fuzz/findings/$target-" "$corpus" fuzz/seeds fuzz/corpus/$target \
      >"$log" 2>&1; then
    tail -n 80 "$log"
    echo "$target failed; the input is in build/fuzz/findings" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  cov=$(grep -oE 'DONE +cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1 | sed 's/DONE *//')
  echo "$target: $runs runs in ${seconds}s, $cov, corpus $(ls "$corpus" | wc -l) files"
done
