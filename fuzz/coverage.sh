#!/usr/bin/env bash
# Replays every target's corpus in a coverage build and lists the page
# functions (handlers and their helpers) no input reached.
#   fuzz/coverage.sh COVERAGE_BUILD [FUZZ_BUILD]
# The corpora are the seeds, the corpus kept in fuzz/seeds/TARGET and
# FUZZ_BUILD/fuzz-corpus/TARGET where there is one. The person fuzzers run
# each input alone (see fuzz/support/CaseChain.h), so what the list shows
# does not depend on the order of the inputs. The report
# goes to COVERAGE_BUILD/fuzz-coverage/ (summary.txt, unreached.txt). Each
# unreached function is printed with its reason from fuzz/unreached.txt, or
# "NO REASON"; the script exits 1 when any has none, or when a replay
# stopped on a finding.
set -euo pipefail
cov=$(cd "${1:?usage: fuzz/coverage.sh COVERAGE_BUILD [FUZZ_BUILD]}" && pwd)
corpus=
[ -n "${2:-}" ] && [ -d "$2/fuzz-corpus" ] && corpus=$(cd "$2/fuzz-corpus" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
out="$cov/fuzz-coverage"
bin="$cov/fuzz"
profdata=$(command -v llvm-profdata-14 || command -v llvm-profdata)
llvmcov=$(command -v llvm-cov-14 || command -v llvm-cov)

rm -rf "$out"
mkdir -p "$out/raw"
LLVM_PROFILE_FILE=/dev/null "$bin/fuzz_seeds" "$out/seeds"
# FUZZ_JOBS targets replay at once (default 4). An input longer than
# -max_len is cut short (the person fuzzers make theirs at most 4096
# bytes), and a chain kept as a seed may be longer.
longest=$((1 << 20))
jobs=${FUZZ_JOBS:-4}
replay() {
  local t=$1 name dirs
  name=$(basename "$t")
  dirs=("$out/seeds/$name")
  [ -d "$here/seeds/$name" ] && dirs+=("$here/seeds/$name")
  [ -n "$corpus" ] && [ -d "$corpus/$name" ] && dirs+=("$corpus/$name")
  # -runs=0 runs every input once and stops; in a scratch folder, as
  # fuzz/run.sh runs them.
  mkdir -p "$out/work/$name"
  if ! (cd "$out/work/$name" && WRIGHT_FUZZ_REPLAY=1 XDG_STATE_HOME="$out/state" \
    LLVM_PROFILE_FILE="$out/raw/$name-%p.profraw" exec "$t" -runs=0 \
    -timeout=60 -rss_limit_mb=4096 -max_len="$longest" "${dirs[@]}") > "$out/$name.log" 2>&1; then
    echo "$name: the replay stopped (see $out/$name.log)"
    touch "$out/$name.stopped"
  fi
}
objects=()
running=0
for t in "$bin"/*_fuzz; do
  replay "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
  objects+=(-object "$t")
done
wait
"$profdata" merge -sparse "$out"/raw/*.profraw -o "$out/merged.profdata"

# The page code as the coverage map names it (a path that may be relative
# to the build folder).
pages='/(scenario/pages|save/pages|save/shell)/[^/]*(/[^/]*)?\.cpp$'
"$llvmcov" report "${objects[@]:1}" -instr-profile="$out/merged.profdata" > "$out/summary.txt"
# How often each page function was entered, over all targets
# (functions.txt); one whose every count is zero was never entered.
"$llvmcov" export -format=lcov "${objects[@]:1}" -instr-profile="$out/merged.profdata" |
  awk -v pages="$pages" '
    /^SF:/ { file = substr($0, 4); keep = file ~ pages
             if (match(file, /(scenario|save)\/.*$/)) name = substr(file, RSTART); next }
    keep && /^FNDA:/ { split(substr($0, 6), f, ","); count[name "\t" f[2]] += f[1] }
    END { for (k in count) print k "\t" count[k] }' |
  c++filt | sort -u > "$out/functions.txt"
awk -F'\t' '$3 == 0 { print $1 "\t" $2 }' "$out/functions.txt" | sort -u > "$out/unreached-raw.txt"

missing=0
: > "$out/unreached.txt"
while IFS=$'\t' read -r file fn; do
  reason=$(awk -F'\t' -v f="$fn" '$0 !~ /^#/ && NF >= 2 && index(f, $1) == 1 { print $2; exit }' \
    "$here/unreached.txt")
  if [ -z "$reason" ]; then reason="NO REASON"; missing=$((missing + 1)); fi
  printf '%s\t%s\t%s\n' "$file" "$fn" "$reason" >> "$out/unreached.txt"
done < "$out/unreached-raw.txt"

grep -E '^TOTAL' "$out/summary.txt" | sed 's/^/all code: /' || true
echo "unreached page functions: $(wc -l < "$out/unreached.txt") ($missing without a reason)"
cat "$out/unreached.txt"
stopped=$(find "$out" -maxdepth 1 -name '*.stopped' | wc -l)
[ "$stopped" -eq 0 ] || echo "replays that stopped: $stopped (a finding: the coverage is not whole)"
[ "$missing" -eq 0 ] && [ "$stopped" -eq 0 ]
