#!/usr/bin/env bash
# A person's session with Savewright.exe under Wine, input from xdotool on
# the display on-display.sh made:  savewright-smoke.sh PREFIX EXE SAMPLES WORK
# Start (settings naming the sample game folder), open the sample save
# through the common Open dialog, type one force's money, confirm, save,
# Exit; the process must end and the file differ from the sample only in
# that money, which must read 12345.
set -euo pipefail
prefix=$1 exe=$2 samples=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
cp "$samples/D_Sav01.S9" "$work/D_Sav01.S9"
cp -r "$samples/game" "$work/game"
cp "$samples/game/image.inf" "$work/image.inf"
# The settings file holds the game folder as Windows names it (Wine's Z:
# drive is the host's root).
printf 'Z:%s\r\n' "$(printf '%s' "$work/game" | tr / '\\')" >"$work/SAVEWRIGHT.INI"
cd "$work"
fail() {
  echo "savewright-smoke: $*" >&2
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
gone() {  # ID: waits up to 10 s for the window to close
  for _ in $(seq 40); do
    xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.25
  done
  return 1
}
"$here/wine-run.sh" "$prefix" "$exe" >"$work/program.log" 2>&1 &
app=$!
main=$(wait_window '^Savewright') || fail "the main window did not appear"
sleep 1
# Any box at start (a face file or the palette missing) would stand first.
[ "$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vcx "$main")" -eq 0 ] ||
  fail "a window other than the main one is open at start"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
sleep 0.5
# 文件(&F) > 读取存档... (the menu's first item), then the name typed into
# the common dialog.
xdotool key --delay 150 alt+f Return
dialog=$(wait_window '.' "$main") || fail "the Open dialog did not appear"
sleep 1
xdotool type --delay 60 "D_Sav01.S9"
xdotool key Return
gone "$dialog" || fail "the Open dialog did not close"
sleep 1.5
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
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
for _ in $(seq 60); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.5
done
kill -0 "$app" 2>/dev/null && fail "the program did not end after 文件 > 退出"
# Force 1's money (15000 in the sample) lies at 12,942 + 1 x 92 + 4: bytes
# 13038-13041, little-endian.
changes=$(cmp -l "$samples/D_Sav01.S9" "$work/D_Sav01.S9" || true)
[ -n "$changes" ] || fail "the file did not change"
echo "$changes" | awk '$1 - 1 < 13038 || $1 - 1 > 13041 { bad = 1 } END { exit bad }' ||
  fail "bytes outside force 1's money changed: $changes"
money=$(od -An -tu4 -j 13038 -N 4 "$work/D_Sav01.S9" | tr -d ' ')
[ "$money" = 12345 ] || fail "force 1's money reads $money, not 12345"
cmp -s "$samples/D_Sav01.S9" "$work/D_Sav01.S9.bak" || fail "the backup is not the sample"
echo "savewright-smoke: force 1's money became 12345 ($(echo "$changes" | wc -l) bytes); the program ended"
