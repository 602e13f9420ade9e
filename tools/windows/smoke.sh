#!/usr/bin/env bash
# A person's session with Scenwright.exe under Wine, input from xdotool on
# the display on-display.sh made:  smoke.sh PREFIX EXE SAMPLE WORK
# Start, open the sample through the common Open dialog, type one value,
# save, Exit; the process must end and the file differ from the sample in
# exactly the byte typed (123).
set -euo pipefail
prefix=$1 exe=$2 sample=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
cp "$sample" "$work/D_Sce001.s9"
cd "$work"
fail() {
  echo "smoke: $*" >&2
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
# File > Open, then the file's name typed into the common dialog.
xdotool key --delay 150 alt+f o
# The dialog is titled by the program ("请选择剧本文件；").
dialog=$(wait_window '.' "$main") || fail "the Open dialog did not appear"
sleep 1
xdotool type --delay 60 "D_Sce001.s9"
xdotool key Return
for _ in $(seq 40); do
  xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$dialog" || break
  sleep 0.25
done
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
for _ in $(seq 60); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.5
done
kill -0 "$app" 2>/dev/null && fail "the program did not end after File > Exit"
changes=$(cmp -l "$sample" "$work/D_Sce001.s9" || true)
[ -n "$changes" ] || fail "the file did not change"
[ "$(echo "$changes" | wc -l)" -eq 1 ] || fail "more than one byte changed: $changes"
[ "$(echo "$changes" | awk '{print $3}')" = 173 ] || fail "the changed byte is not 123: $changes"
echo "smoke: byte $(echo "$changes" | awk '{print $1 - 1}') became 123; the program ended"
