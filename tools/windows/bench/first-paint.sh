#!/usr/bin/env bash
# Start to first paint under Wine, on the display on-display.sh made:
#   first-paint.sh PREFIX BUILD [RUNS]
# For each program, RUNS times: the time from starting it until its window
# is shown on the X display, against a minimal Win32 window started the same
# way in the same run; prints the median of each, their ratio and the sizes
# of the .exe files.
set -euo pipefail
prefix=$1 build=$2 runs=${3:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
work="$build/first-paint"
rm -rf "$work"
mkdir -p "$work/game"
root=$(cd "$here/../.." && pwd)
cp "$root/samples/D_Sce001.s9" "$root/samples/D_Sav01.S9" "$work/"
cp "$root/samples/game/"* "$work/game/"
cp "$root/samples/game/image.inf" "$work/"
printf '%s\r\n%s' "Z:$work/game" "Z:$work" > "$work/SAVEWRIGHT.INI"
# Wine's own start (the server, the prefix's services) is paid once, not by
# the first program measured.
"$here/wine-run.sh" "$prefix" "$build/tools/windows/bench/minimal_window.exe" >/dev/null 2>&1 &
warm=$!
for _ in $(seq 200); do xdotool search --onlyvisible --name '^Minimal$' >/dev/null 2>&1 && break; sleep 0.05; done
kill "$warm" 2>/dev/null; wait "$warm" 2>/dev/null || true
sleep 1

shown_ms() {  # EXE TITLE-REGEX: milliseconds until a window so titled is visible
  local start end pid
  start=$(date +%s%N)
  (cd "$work" && exec "$here/wine-run.sh" "$prefix" "$1") >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 2000); do
    if xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; then break; fi
    sleep 0.01
  done
  end=$(date +%s%N)
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
  # Let the process go before the next start.
  sleep 0.5
  echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

declare -A times
for ((i = 0; i < runs; i++)); do
  times[minimal]+="$(shown_ms "$build/tools/windows/bench/minimal_window.exe" '^Minimal$') "
  times[scenwright]+="$(shown_ms "$build/apps/windows/Scenwright.exe" '^Scenwright$') "
  times[savewright]+="$(shown_ms "$build/apps/windows/Savewright.exe" '^Savewright') "
done
minimal=$(echo ${times[minimal]} | tr ' ' '\n' | median)
echo "start to first window under Wine, median of $runs runs:"
echo "  minimal Win32 window  ${minimal} ms"
for program in scenwright savewright; do
  t=$(echo ${times[$program]} | tr ' ' '\n' | median)
  echo "  $program            ${t} ms  ($(awk -v a="$t" -v b="$minimal" 'BEGIN {printf "%.2f", a / b}')x the minimal window; target 1.5x)"
done
echo "sizes:"
for exe in "$build/apps/windows/Scenwright.exe" "$build/apps/windows/Savewright.exe" "$build/tools/uidrive/uidrive.exe"; do
  x86_64-w64-mingw32-strip -o "$work/stripped.exe" "$exe"
  stripped=$(stat -c %s "$work/stripped.exe")
  echo "  $(basename "$exe")  $(stat -c %s "$exe") bytes as built, $stripped bytes stripped (as in the zip)"
done
