#!/usr/bin/env bash
# Runs every fuzz target built in BUILD for a bounded time and reports the
# executions and findings of each.
#   fuzz/run.sh BUILD
# FUZZ_SECONDS  seconds per target (default 180)
# FUZZ_JOBS     targets run at once (default 4)
# FUZZ_TARGETS  the targets to run, separated by blanks (default: all)
# FUZZ_WORKERS  processes per target, sharing its corpus (default 1)
# Each target first replays its kept inputs, each alone and whole (see
# fuzz/support/CaseChain.h): the seeds fuzz_seeds writes and the inputs kept
# in fuzz/seeds/TARGET, every past finding among them. Then it fuzzes from
# those and BUILD/fuzz-corpus/TARGET, which grows run by run. A finding is kept as
# BUILD/fuzz-findings/TARGET/crash-... (or leak-, timeout-, oom-) with the
# fuzzer's log beside it, and makes the script exit 1.
set -euo pipefail
build=$(cd "${1:?usage: fuzz/run.sh BUILD}" && pwd)
seconds=${FUZZ_SECONDS:-180}
jobs=${FUZZ_JOBS:-4}
bin="$build/fuzz"
# Backups the targets' saves cannot put beside a file stay in the build.
export XDG_STATE_HOME="$(cd "$build" && pwd)/fuzz-state"
seeds="$build/fuzz-seeds"
kept="$(cd "$(dirname "$0")" && pwd)/seeds"

"$bin/fuzz_seeds" "$seeds"
if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<< "$FUZZ_TARGETS"
else
  targets=()
  for t in "$bin"/*_fuzz; do targets+=("$(basename "$t")"); done
fi

run_one() {
  local t=$1 worker=$2 corpus="$build/fuzz-corpus/$1" findings="$build/fuzz-findings/$1"
  local status=0 dirs=("$corpus" "$seeds/$t") work="$build/fuzz-work/$1-$2"
  [ -d "$kept/$t" ] && dirs+=("$kept/$t")
  # A scratch working folder: files the person fuzzers save under names
  # they typed land there.
  mkdir -p "$work"
  # The replay: the fuzzing's own first pass cuts inputs to the longest it
  # makes, which long chains are not.
  if [ "$2" = 1 ]; then
    (cd "$work" && exec "$bin/$t" -runs=0 -max_len=$((1 << 20)) -timeout=60 -rss_limit_mb=4096 \
      -artifact_prefix="$findings/" "${dirs[@]:1}") > "$findings/last-replay.log" 2>&1 ||
      status=$?
    echo "$status" > "$findings/last-replay.status"
    [ "$status" = 0 ] || return 0
  fi
  (cd "$work" && exec "$bin/$t" -max_total_time="$seconds" -print_final_stats=1 -timeout=60 -rss_limit_mb=4096 \
    -artifact_prefix="$findings/" "${dirs[@]}") > "$findings/last-$worker.log" 2>&1 ||
    status=$?
  echo "$status" > "$findings/last-$worker.status"
}

workers=${FUZZ_WORKERS:-1}
running=0
for t in "${targets[@]}"; do
  mkdir -p "$build/fuzz-corpus/$t" "$build/fuzz-findings/$t"
  rm -f "$build/fuzz-findings/$t"/last-*
  for ((w = 1; w <= workers; w++)); do
    run_one "$t" "$w" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
  done
done
wait

failed=0
printf '%-22s %14s %10s  %s\n' target executions exec/s result
for t in "${targets[@]}"; do
  findings="$build/fuzz-findings/$t"
  execs=0 rate=0 result="no finding"
  for log in "$findings"/last-*.log; do
    [ -e "$log" ] || continue
    status=$(cat "${log%.log}.status" 2>/dev/null || echo "no status")
    if [ "$log" = "$findings/last-replay.log" ]; then
      [ "$status" = 0 ] || { result="FINDING in the replay (exit $status), see $log"; failed=1; }
      continue
    fi
    n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    r=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    execs=$((execs + ${n:-0}))
    rate=$((rate + ${r:-0}))
    if [ "$status" != 0 ]; then
      artifact=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -n 1)
      result="FINDING (exit $status) ${artifact:-see $log}"
      failed=1
    fi
  done
  printf '%-22s %14s %10s  %s\n' "$t" "$execs" "$rate" "$result"
done
exit "$failed"
