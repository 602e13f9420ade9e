#!/usr/bin/env bash
# Minimises each target's corpus into the one kept in the tree:
#   fuzz/merge.sh BUILD
# For every target built in BUILD, the inputs of fuzz/seeds/TARGET and
# BUILD/fuzz-corpus/TARGET that reach coverage the seeds fuzz_seeds writes
# do not, each run alone, are merged (libFuzzer -merge=1, smallest first) into
# fuzz/seeds/TARGET, replacing its merged inputs (the files named by their
# SHA-1). Findings kept there under a name of their own stay as they are.
# FUZZ_TARGETS  the targets to merge, separated by blanks (default: all)
set -euo pipefail
build=$(cd "${1:?usage: fuzz/merge.sh BUILD}" && pwd)
bin="$build/fuzz"
kept="$(cd "$(dirname "$0")" && pwd)/seeds"
seeds="$build/fuzz-seeds"
work="$build/fuzz-merge"
export XDG_STATE_HOME="$build/fuzz-state"
# Each input counts for what it reaches alone, as make fuzz-coverage replays
# it (see fuzz/support/CaseChain.h), not for where the inputs before it left
# the person fuzzers.
export WRIGHT_FUZZ_REPLAY=1

"$bin/fuzz_seeds" "$seeds" > /dev/null
if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<< "$FUZZ_TARGETS"
else
  targets=()
  for t in "$bin"/*_fuzz; do targets+=("$(basename "$t")"); done
fi

merged() { find "$1" -maxdepth 1 -type f -regextype posix-extended -regex '.*/[0-9a-f]{40}'; }

for t in "${targets[@]}"; do
  rm -rf "$work/$t"
  mkdir -p "$work/$t/out" "$work/$t/run" "$kept/$t"
  # What every run replays anyway: the written seeds and the named findings.
  cp "$seeds/$t"/* "$work/$t/out/" 2>/dev/null || true
  find "$kept/$t" -maxdepth 1 -type f ! -regextype posix-extended ! -regex '.*/[0-9a-f]{40}' \
    -exec cp {} "$work/$t/out/" \;
  baseline=$(ls "$work/$t/out")
  inputs=("$kept/$t")
  [ -d "$build/fuzz-corpus/$t" ] && inputs+=("$build/fuzz-corpus/$t")
  # The person fuzzers grew their corpus carrying on from case to case: a
  # replay as they ran it keeps each input's chain (see CaseChain.h), and
  # the chains join the inputs merged.
  mkdir -p "$work/$t/chains"
  (cd "$work/$t/run" && WRIGHT_FUZZ_REPLAY=0 WRIGHT_FUZZ_KEEP_CHAINS="$work/$t/chains" \
    "$bin/$t" -runs=0 -timeout=60 -rss_limit_mb=4096 "${inputs[@]}") > "$work/$t/chains.log" 2>&1 ||
    echo "$t: the replay that keeps chains stopped (see $work/$t/chains.log)"
  # Those inputs are a person's actions, and nearly every one reaches its
  # controls' code a different number of times: kept for their edges
  # alone, they stay a few hundred, which still reach every function the
  # rest reach.
  features=()
  if [ -n "$(ls "$work/$t/chains")" ]; then
    inputs+=("$work/$t/chains")
    features=(-use_counters=0)
  fi
  # A merge copies an input cut to -max_len: chains kept may be longer
  # than the inputs the person fuzzers make.
  (cd "$work/$t/run" && "$bin/$t" -merge=1 -timeout=60 -rss_limit_mb=4096 -max_len=$((1 << 20)) \
    "${features[@]}" "$work/$t/out" "${inputs[@]}") > "$work/$t/merge.log" 2>&1
  for f in $baseline; do rm -f "$work/$t/out/$f"; done
  merged "$kept/$t" | xargs -r rm -f
  cp "$work/$t/out"/* "$kept/$t/" 2>/dev/null || true
  printf '%-22s %5d inputs %10s\n' "$t" "$(merged "$kept/$t" | wc -l)" \
    "$(du -sh "$kept/$t" | cut -f1)"
done
