#!/usr/bin/env bash
# A grid's in-place editor under Wine, input from xdotool on the display
# on-display.sh made:  grid-edit.sh PREFIX EXE SAMPLE WORK
# Scenwright opens the sample through the common dialog; on the 官位 page a
# double click opens the editor of 王's troop limit (40000), 4321 is typed
# and Return commits it; File > Save, File > Exit. The process must end and
# the file differ from the sample only in that limit, which must read 4321.
set -euo pipefail
prefix=$1 exe=$2 sample=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
cp "$sample" "$work/D_Sce001.s9"
cd "$work"
fail() {
  echo "grid-edit: $*" >&2
  import -window root "$work/failure.png" 2>/dev/null || true
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null
  exit 1
}
wait_window() {  # NAME-REGEX [EXCEPT-ID]: a visible window so named, waiting up to 60 s
  for _ in $(seq 120); do
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null || true); do
      [ "$id" != "${2:-}" ] && { echo "$id"; return 0; }
    done
    sleep 0.5
  done
  return 1
}
"$here/wine-run.sh" "$prefix" "$exe" >"$work/program.log" 2>&1 &
app=$!
main=$(wait_window '^Scenwright$') || fail "the main window did not appear"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
sleep 1
xdotool key --delay 150 alt+f o
dialog=$(wait_window '.' "$main") || fail "the Open dialog did not appear"
sleep 1
xdotool type --delay 60 "D_Sce001.s9"
xdotool key Return
for _ in $(seq 40); do
  xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$dialog" || break
  sleep 0.25
done
sleep 1.5
xdotool windowactivate --sync "$main" 2>/dev/null || true
# Positions are the window's own: the 官位 tab, then the grid's row 王
# (the second) in the column 带兵上限.
xdotool mousemove --window "$main" 145 31 click 1
sleep 1
xdotool mousemove --window "$main" 78 102 click --repeat 2 --delay 80 1
sleep 0.7
# The editor opens with its text selected: typing replaces it.
xdotool type --delay 100 "4321"
sleep 0.3
[ -n "${SMOKE_DEBUG:-}" ] && import -window root "$work/editing.png"
xdotool key Return
sleep 0.5
xdotool key --delay 150 alt+f s
sleep 1
xdotool key --delay 150 alt+f e
for _ in $(seq 60); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.5
done
kill -0 "$app" 2>/dev/null && fail "the program did not end after File > Exit"
# The ranks are 14-byte entries from 2368, the troop limit their first two
# bytes (little-endian): 王, the second, has bytes 2382-2383.
changes=$(cmp -l "$sample" "$work/D_Sce001.s9" || true)
[ -n "$changes" ] || fail "the file did not change"
echo "$changes" | awk '$1 - 1 < 2382 || $1 - 1 > 2383 { bad = 1 } END { exit bad }' ||
  fail "bytes outside 王's troop limit changed: $changes"
limit=$(od -An -tu2 -j 2382 -N 2 "$work/D_Sce001.s9" | tr -d ' ')
[ "$limit" = 4321 ] || fail "王's troop limit reads $limit, not 4321"
echo "grid-edit: 王's troop limit became 4321 in the file; the program ended"
