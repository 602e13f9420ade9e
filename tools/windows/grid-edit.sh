#!/usr/bin/env bash
# A grid's in-place editor under Wine, input from xdotool on the display
# on-display.sh made:  grid-edit.sh PREFIX EXE SAMPLE WORK
# Scenwright opens the sample through the common dialog; on the 官位 page a
# double click opens the editor of 王's troop limit (40000), 4321 is typed
# and Return commits it; File > Save, File > Exit. The process must end and
# the file differ from the sample only in that limit, which must read 4321.
set -euo pipefail
prefix=$1 exe=$2 sample=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd) name=grid-edit
rm -rf "$work"
mkdir -p "$work"
cp "$sample" "$work/D_Sce001.s9"
cd "$work"
. "$here/session.sh"
start_program "$prefix" "$exe" '^Scenwright$'
activate "$main"
sleep 1
open_through_dialog alt+f o D_Sce001.s9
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
wait_end "File > Exit"
# The ranks are 14-byte entries from 2368, the troop limit their first two
# bytes (little-endian): 王, the second, has bytes 2382-2383.
changed_only "$sample" "$work/D_Sce001.s9" 2382 2383 "王's troop limit"
limit=$(od -An -tu2 -j 2382 -N 2 "$work/D_Sce001.s9" | tr -d ' ')
[ "$limit" = 4321 ] || fail "王's troop limit reads $limit, not 4321"
echo "grid-edit: 王's troop limit became 4321 in the file; the program ended"
