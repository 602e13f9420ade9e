#!/usr/bin/env bash
# Start to first paint under Wine, on the display on-display.sh made:
#   first-paint.sh PREFIX BUILD [RUNS, 9 unless given]
# For each program, RUNS times: the time from starting it until it has first
# painted its window (the mark it writes when WRIGHT_FIRST_PAINT names a
# file, gui/win32/FirstPaint.h), against a minimal Win32 window started and
# marked the same way in the same run; prints the median of each, their
# ratio, the load and the sizes of the .exe files.
set -euo pipefail
prefix=$1 build=$2 runs=${3:-9}
here=$(cd "$(dirname "$0")/.." && pwd)
work="$build/first-paint"
rm -rf "$work"
mkdir -p "$work/game"
root=$(cd "$here/../.." && pwd)
cp "$root/samples/D_Sce001.s9" "$root/samples/D_Sav01.S9" "$work/"
cp "$root/samples/game/"* "$work/game/"
cp "$root/samples/game/image.inf" "$work/"
printf '%s\r\n%s' "Z:$work/game" "Z:$work" > "$work/SAVEWRIGHT.INI"
# The programs as the zip holds them: stripped.
for exe in "$build/tools/windows/bench/minimal_window.exe" "$build/apps/windows/Scenwright.exe" \
  "$build/apps/windows/Savewright.exe" "$build/tools/uidrive/uidrive.exe"; do
  x86_64-w64-mingw32-strip -o "$work/$(basename "$exe")" "$exe"
done
painted_ms() {  # EXE [SECONDS]: milliseconds from starting it until it has first painted
  local start mark pid
  local wait=$((${2:-20} * 100))
  mark="$work/first-paint.mark"
  rm -f "$mark"
  start=$(date +%s%N)
  (cd "$work" && WRIGHT_FIRST_PAINT="Z:$mark" exec "$here/wine-run.sh" "$prefix" "$1") \
    >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq "$wait"); do
    [ -s "$mark" ] && break
    sleep 0.01
  done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  # Let the process go before the next start.
  sleep 0.5
  if [ ! -s "$mark" ]; then
    echo "first-paint: $(basename "$1") gave no first-paint mark" >&2
    exit 1
  fi
  echo $((($(cat "$mark") - start) / 1000000))
}
# Wine's own start (the server, the prefix's services; making the prefix on
# first use) and its first look at each new .exe are paid once, before the
# runs measured.
for exe in minimal_window Scenwright Savewright; do painted_ms "$work/$exe.exe" 120 >/dev/null; done

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

load=$(cut -d" " -f1-3 /proc/loadavg)
declare -A times
for ((i = 0; i < runs; i++)); do
  times[minimal]+="$(painted_ms "$work/minimal_window.exe") "
  times[scenwright]+="$(painted_ms "$work/Scenwright.exe") "
  times[savewright]+="$(painted_ms "$work/Savewright.exe") "
done
minimal=$(echo ${times[minimal]} | tr ' ' '\n' | median)
echo "start to first paint under Wine, median of $runs runs (load before: $load):"
echo "  minimal Win32 window  ${minimal} ms"
for program in scenwright savewright; do
  t=$(echo ${times[$program]} | tr ' ' '\n' | median)
  echo "  $program            ${t} ms  ($(awk -v a="$t" -v b="$minimal" 'BEGIN {printf "%.2f", a / b}')x the minimal window; target 1.5x)"
done
echo "every run (ms):"
for program in minimal scenwright savewright; do echo "  $program: ${times[$program]}"; done
echo "load after: $(cut -d" " -f1-3 /proc/loadavg)"
echo "sizes:"
for exe in Scenwright.exe Savewright.exe uidrive.exe; do
  echo "  $exe  $(stat -c %s "$work/$exe") bytes stripped (as in the zip)"
done
