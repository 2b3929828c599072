#!/usr/bin/env bash
# A fuzz campaign: campaign.sh SECONDS [TARGET...]
# Builds the fuzz targets (preset "fuzz") and runs each named target, all
# seven by default, for SECONDS on JOBS workers at once (2 by default, one a
# core), one target after the other. The workers share the target's corpus in
# build/fuzz/corpus, which the committed seeds start (fuzz/seeds and the
# target's fuzz/corpus); crashing inputs go to build/fuzz/findings. Prints a
# line of totals per target; exits non-zero on the first finding, with its log.
# RUNS=N ends each worker after N inputs instead, SECONDS then bounding it;
# BUILD=0 runs the targets as last built.
#   JOBS=1 NICE=10 RUNS=10000000 fuzz/campaign.sh 7200 rules_fuzz
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/campaign.sh SECONDS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(rules_fuzz loadrules_fuzz boardfile_fuzz puzzletext_fuzz play_fuzz keptgame_fuzz solver_fuzz)
jobs=${JOBS:-2}
nice=${NICE:-0}
runs=${RUNS:--1}

if [ "${BUILD:-1}" != 0 ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz --target "${targets[@]}" >/dev/null
fi

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p build/fuzz/findings build/fuzz/logs
status=0
echo "campaign of ${seconds}s a target on $jobs workers, commit $(git rev-parse --short HEAD)," \
  "$(date -u +%Y-%m-%dT%H:%MZ)"
for target in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$target
  mkdir -p "$corpus"
  pids=() took=$SECONDS
  for ((w = 1; w <= jobs; w++)); do
    nice -n "$nice" env $(fuzz/options.sh env "$target") build/fuzz/fuzz/$target \
      -max_total_time="$seconds" -runs="$runs" $(fuzz/options.sh args "$target") \
      -print_final_stats=1 -seed="$((RANDOM * 32768 + RANDOM + w))" \
      -artifact_prefix="build/fuzz/findings/$target-" "$corpus" fuzz/seeds fuzz/corpus/$target \
      >"build/fuzz/logs/$target.$w.log" 2>&1 &
    pids+=($!)
  done
  failed=0
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  took=$((SECONDS - took))
  total=0 cov=0
  for ((w = 1; w <= jobs; w++)); do
    log=build/fuzz/logs/$target.$w.log
    n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    total=$((total + ${n:-0}))
    c=$(grep -oE 'cov: [0-9]+' "$log" | tail -n 1 | grep -oE '[0-9]+' || echo 0)
    [ "$c" -gt "$cov" ] && cov=$c
  done
  echo "$target: $total inputs in ${took}s on $jobs workers," \
    "$((total / (took > 0 ? took : 1) / jobs)) a second a worker, cov $cov," \
    "corpus $(ls "$corpus" | wc -l) files, findings $(ls build/fuzz/findings | grep -c "^$target-" || true)"
  if [ "$failed" -ne 0 ]; then
    for ((w = 1; w <= jobs; w++)); do
      grep -q 'Test unit written' "build/fuzz/logs/$target.$w.log" &&
        tail -n 60 "build/fuzz/logs/$target.$w.log"
    done
    echo "$target found something; the input is in build/fuzz/findings" >&2
    status=1
    break
  fi
done
exit $status
