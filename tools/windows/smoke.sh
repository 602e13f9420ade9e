#!/usr/bin/env bash
# A person's session with Scenwright.exe under Wine, input from xdotool on
# the display on-display.sh made:  smoke.sh PREFIX EXE SAMPLE WORK
# Start, open the sample through the common Open dialog, type one value,
# save, Exit; the process must end and the file differ from the sample in
# exactly the byte typed (123).
set -euo pipefail
prefix=$1 exe=$2 sample=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd) name=smoke
rm -rf "$work"
mkdir -p "$work"
cp "$sample" "$work/D_Sce001.s9"
cd "$work"
. "$here/session.sh"
start_program "$prefix" "$exe" '^Scenwright$'
activate "$main"
sleep 1
# File > Open, then the file's name typed into the common dialog (titled by
# the program, "请选择剧本文件；").
open_through_dialog alt+f o D_Sce001.s9
sleep 1
# The first tactic of the list (line 1), then its power typed into the spin
# edit. Positions are the window's own: the list at the left, the spin edit
# in the properties group.
xdotool mousemove --window "$main" 60 120 click 1
sleep 0.3
xdotool key --delay 100 Home Down
sleep 0.5
xdotool mousemove --window "$main" 237 195 click 1
sleep 0.3
xdotool key --delay 100 End shift+Home
xdotool type --delay 100 "123"
sleep 0.5
# File > Save, File > Exit.
xdotool key --delay 150 alt+f s
sleep 1
xdotool key --delay 150 alt+f e
wait_end "File > Exit"
changes=$(cmp -l "$sample" "$work/D_Sce001.s9" || true)
[ -n "$changes" ] || fail "the file did not change"
[ "$(echo "$changes" | wc -l)" -eq 1 ] || fail "more than one byte changed: $changes"
[ "$(echo "$changes" | awk '{print $3}')" = 173 ] || fail "the changed byte is not 123: $changes"
echo "smoke: byte $(echo "$changes" | awk '{print $1 - 1}') became 123; the program ended"
