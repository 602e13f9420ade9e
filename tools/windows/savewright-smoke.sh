#!/usr/bin/env bash
# A person's session with Savewright.exe under Wine, input from xdotool on
# the display on-display.sh made:  savewright-smoke.sh PREFIX EXE SAMPLES WORK
# Start (settings naming the sample game folder), open the sample save
# through the common Open dialog, type one force's money, confirm, save,
# Exit; the process must end and the file differ from the sample only in
# that money, which must read 12345.
set -euo pipefail
prefix=$1 exe=$2 samples=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd) name=savewright-smoke
rm -rf "$work"
mkdir -p "$work"
cp "$samples/D_Sav01.S9" "$work/D_Sav01.S9"
cp -r "$samples/game" "$work/game"
cp "$samples/game/image.inf" "$work/image.inf"
# The settings file holds the game folder as Windows names it (Wine's Z:
# drive is the host's root).
printf 'Z:%s\r\n' "$(printf '%s' "$work/game" | tr / '\\')" >"$work/SAVEWRIGHT.INI"
cd "$work"
. "$here/session.sh"
start_program "$prefix" "$exe" '^Savewright'
sleep 1
# Any box at start (a face file or the palette missing) would stand first.
[ "$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vcx "$main")" -eq 0 ] ||
  fail "a window other than the main one is open at start"
activate "$main"
sleep 0.5
# 文件(&F) > 读取存档... (the menu's first item), then the name typed into
# the common dialog.
open_through_dialog alt+f Return D_Sav01.S9
sleep 1.5
activate "$main"
sleep 0.5
# Positions are the window's own: the force list's second line (刘备, its
# lines 14 pixels apart from y 55), the money edit (军团金钱), the confirm
# button (确认修改).
xdotool mousemove --window "$main" 75 76 click 1
sleep 0.5
xdotool mousemove --window "$main" 247 158 click 1
sleep 0.3
# The old value taken away key by key (a selection by shift+Home comes and
# goes with the timing under Wine), then the new one typed.
xdotool key --delay 80 End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace \
  BackSpace BackSpace BackSpace
xdotool type --delay 100 "12345"
sleep 0.3
[ -n "${SMOKE_DEBUG:-}" ] && import -window root "$work/edited.png"
xdotool mousemove --window "$main" 540 490 click 1
sleep 0.5
# 文件 > 保存存档..., answered by the box 存档完毕!
xdotool key --delay 150 alt+f Down Return
box=$(wait_window '^保存存档$' "$main") || fail "no box after the save"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
gone "$box" || fail "the save's box did not close"
# 文件 > 退出(&X).
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key --delay 150 alt+f x
wait_end "文件 > 退出"
# Force 1's money (15000 in the sample) lies at 12,942 + 1 x 92 + 4: bytes
# 13038-13041, little-endian.
changed_only "$samples/D_Sav01.S9" "$work/D_Sav01.S9" 13038 13041 "force 1's money"
money=$(od -An -tu4 -j 13038 -N 4 "$work/D_Sav01.S9" | tr -d ' ')
[ "$money" = 12345 ] || fail "force 1's money reads $money, not 12345"
cmp -s "$samples/D_Sav01.S9" "$work/D_Sav01.S9.bak" || fail "the backup is not the sample"
echo "savewright-smoke: force 1's money became 12345 ($(echo "$changes" | wc -l) bytes); the program ended"
