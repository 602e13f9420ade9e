#!/usr/bin/env bash
# Desktop smoke test: one editor as its own process on a real X server
# (Xvfb, openbox when present), driven by real X input from xdotool.
#   smoke.sh scenwright|savewright PROGRAM SAMPLES WORK
# Exit 0 passed, 1 failed, 77 skipped (no X server could be started).
set -u
app=$1 program=$(readlink -f "$2") samples=$(readlink -f "$3") work=$(readlink -m "$4")
skip=77
fail() { echo "FAILED: $*" >&2; command -v import >/dev/null && [ -n "${DISPLAY:-}" ] && import -window root "$work/failed.png" 2>/dev/null; [ -f "$work/program.log" ] && tail -20 "$work/program.log" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "SKIPPED: Xvfb is not installed"; exit $skip; }
command -v xdotool >/dev/null || { echo "SKIPPED: xdotool is not installed"; exit $skip; }

rm -rf "$work" && mkdir -p "$work" || fail "cannot make $work"
xvfb="" wm="" pid=""
cleanup() {
  for p in $pid $wm $xvfb; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
}
trap cleanup EXIT

# A free display in 300..349, taken by the server we start.
display=""
for n in $(seq 300 349); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  # The lock names the server that holds the number: ours, or one that
  # started at the same moment.
  if [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "$xvfb" 2>/dev/null &&
    [ "$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null)" = "$xvfb" ]; then
    display=":$n"
    break
  fi
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; xvfb=""
done
[ -n "$display" ] || { echo "SKIPPED: no X server could be started on :300..:349"; exit $skip; }
export DISPLAY=$display
# Under the sanitizers, the desktop libraries' own leaks are not the programs'.
export LSAN_OPTIONS="suppressions=$(dirname "$(readlink -f "$0")")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR
if command -v openbox >/dev/null; then openbox >"$work/wm.log" 2>&1 & wm=$!; sleep 0.5; fi

state="$work/state"
# Asks the program for its state and prints it.
snapshot() {
  rm -f "$state"
  kill -USR1 "$pid" 2>/dev/null || fail "the program is gone"
  for _ in $(seq 100); do [ -f "$state" ] && break; sleep 0.05; done
  [ -f "$state" ] || fail "no state report"
  cat "$state"
}
# The window as it stays: a report once two in a row agree (a page just
# chosen may still be laying out on a loaded machine), or the last after 10 s.
stable_snapshot() {
  local end=$((SECONDS + 10))
  snapshot >"$work/stable"
  while settle 0.2; snapshot >"$work/stable.next"; ! cmp -s "$work/stable" "$work/stable.next"; do
    [ $SECONDS -ge $end ] && break
    mv "$work/stable.next" "$work/stable"
  done
  cat "$work/stable.next"
}
# field NAME KEY: a value of one control in the last snapshot.
field() { grep -m1 "^control $1 " "$state" | tr ' ' '\n' | sed -n "s/^$2=//p"; }
alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended after $1"; }
settle() { sleep "${1:-0.3}"; }
click() { xdotool mousemove "${1%:*}" "${1#*:}" click 1; settle 0.15; }
keys() { xdotool key --delay 40 "$@"; settle; }
type_text() { xdotool type --delay 30 "$1"; settle; }
wait_for() { # wait_for SECONDS COMMAND...: until the command succeeds
  local end=$((SECONDS + $1)); shift
  until "$@"; do [ $SECONDS -ge $end ] && return 1; sleep 0.2; done
}
modal_open() { snapshot >/dev/null; grep -q '^modal ' "$state"; }
no_modal() { ! modal_open; }
scenario_open() { no_modal && grep -q '^control ListBoxBF listbox [^ ]* enabled=1' "$state"; }

# Clicks every list, grid and button shown on every page; the state of every
# control stays as it was and the program lives.
click_everything() {
  local tabs pages
  snapshot >/dev/null
  tabs=$(field "$1" tabs)
  for tab in $(echo "$tabs" | tr ',' ' '); do
    click "$tab"
    stable_snapshot >"$work/before"
    local targets
    targets=$(grep -E '^control [^ ]+ (listbox|listview|stringgrid|button|speedbutton|checkbox|radiobutton|radiogroup) ' "$state" |
      grep ' shown=1 ' | grep ' reach=0 ' | tr ' ' '\n' | sed -n 's/^centre=//p')
    for at in $targets; do xdotool mousemove "${at%:*}" "${at#*:}" click 1; done
    settle
    alive "clicks on the controls out of reach ($2)"
    stable_snapshot >"$work/after"
    diff "$work/before" "$work/after" >"$work/changed" ||
      fail "clicks on controls out of reach changed the window ($2): $(head -5 "$work/changed")"
  done
}

# The highlighted rows of a multiple-selection list are the selected ones.
check_highlight() {
  snapshot >/dev/null
  local selected highlighted
  selected=$(field "$1" selected) highlighted=$(field "$1" highlighted)
  [ -n "$selected" ] || fail "$1 not in the report"
  [ "$selected" = "$highlighted" ] || fail "$1 highlights $highlighted but holds $selected"
  echo "$1: highlighted rows $highlighted match the selection"
}

finish() { # Exits through the menu, then checks the process ended in 5 s.
  local started=$SECONDS
  keys "$@"
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "the program still runs 5 s after Exit"
  wait "$pid"; local code=$?; pid=""
  [ "$code" = 0 ] || fail "the program ended with code $code"
  echo "ended within $((SECONDS - started + 1)) s of Exit"
}

# differs EXPECTED: the sample and the saved file differ exactly at the
# offsets and new values listed ("offset value" lines, offsets from 0).
differs() {
  cmp -l "$1" "$2" | while read -r at _ now; do echo "$((at - 1)) $((8#$now))"; done >"$work/differences"
  diff "$work/differences" <(printf '%s\n' "${@:3}") >/dev/null ||
    fail "the saved file differs at: $(head -8 "$work/differences" | tr '\n' ';') expected ${*:3}"
  echo "the saved file differs from the sample exactly at the edited bytes"
}

start() {
  (cd "$work/run" && WRIGHT_STATE_FILE="$state" exec "$program" >"$work/program.log" 2>&1) &
  pid=$!
  wait_for 15 xdotool search --onlyvisible --name "$1" >/dev/null || fail "no window titled $1"
  settle 1
  local window
  window=$(xdotool search --onlyvisible --name "$1" | head -1)
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  settle
}

open_through_dialog() { # open_through_dialog MENU_KEYS... -- PATH
  local path=${*: -1}
  keys "${@:1:$#-2}"
  wait_for 10 modal_open || fail "no file dialog"
  settle 0.5
  type_text "$path"
  keys Return
}

mkdir -p "$work/run"
case "$app" in
  scenwright)
    cp "$samples/D_Sce001.s9" "$work/run/" || fail "no sample"
    start '^Scenwright$'
    click_everything PageControl1 "at start"
    # A file that opens but cannot be read (the program's own memory at 0):
    # the open fails and says so.
    ln -s /proc/self/mem "$work/run/D_Sce999.s9"
    open_through_dialog alt+f o -- "$work/run/D_Sce999.s9"
    wait_for 10 modal_open || fail "no message after the failed open"
    keys Return
    wait_for 5 no_modal || fail "the message stays"
    alive "the failed open"
    click_everything PageControl1 "after a failed open"
    open_through_dialog alt+f o -- "$work/run/D_Sce001.s9"
    wait_for 10 scenario_open || fail "the sample did not open"
    # Tactics page: row 45 (强攻) by keys, its power typed in.
    snapshot >/dev/null
    click "$(field PageControl1 tabs | cut -d, -f1)"
    snapshot >/dev/null
    click "$(field ListBoxBF row0)"
    keys Home
    xdotool key --repeat 45 --delay 20 Down; settle
    snapshot >/dev/null
    [ "$(field ListBoxBF index)" = 45 ] || fail "Down keys reached row $(field ListBoxBF index)"
    [ "$(field ListBoxBF highlighted)" = 45 ] || fail "row 45 is not the one highlighted"
    old=$(od -An -tu1 -j2110 -N1 "$samples/D_Sce001.s9" | tr -d ' ')
    new=$(( old == 42 ? 43 : 42 ))
    click "$(field SpinEditBF centre)"
    keys ctrl+a
    type_text "$new"
    # Officers page: an officer's tactics list holds several rows selected.
    click "$(field PageControl1 tabs | cut -d, -f7)"
    snapshot >/dev/null
    click "$(field ListBoxWJ row0)"
    keys Down Down
    check_highlight ListBoxWJBF
    keys alt+f s
    settle 1
    no_modal || fail "saving showed a message: $(head -1 "$state")"
    # An about box left open goes with the program.
    keys alt+a a
    wait_for 5 xdotool search --onlyvisible --name '^关于$' >/dev/null || fail "no about box"
    main_window=$(xdotool search --onlyvisible --name '^Scenwright$' | head -1)
    xdotool windowactivate --sync "$main_window" 2>/dev/null || xdotool windowfocus --sync "$main_window"
    settle
    finish alt+f e
    differs "$samples/D_Sce001.s9" "$work/run/D_Sce001.s9" "2110 $new"
    ;;
  savewright)
    mkdir -p "$work/run/game"
    cp "$samples/D_Sav01.S9" "$work/run/" && cp "$samples"/game/* "$work/run/game/" &&
      cp "$samples/game/image.inf" "$work/run/" || fail "no samples"
    printf '%s\r\n%s' "$work/run/game" "$work/run" >"$work/run/SAVEWRIGHT.INI"
    head -c 1000 "$samples/D_Sav01.S9" >"$work/run/D_Sav09.S9"
    start '^Savewright'
    click_everything 1000 "at start"
    # A file of the wrong size: "文件打开失败!" and nothing changes.
    open_through_dialog alt+f Return -- "$work/run/D_Sav09.S9"
    wait_for 10 modal_open || fail "no message after the failed open"
    keys Return
    wait_for 5 no_modal || fail "the message stays"
    alive "the failed open"
    click_everything 1000 "after a failed open"
    open_through_dialog alt+f Return -- "$work/run/D_Sav01.S9"
    settle 1
    snapshot >/dev/null
    [ "$(field 1000 reach)" = 1 ] || fail "the save did not open"
    # Officers page: four rows selected with the keys.
    click "$(field 1000 tabs | cut -d, -f2)"
    snapshot >/dev/null
    officers=$(grep -E '^control [^ ]+ listview reach=1 .* shown=1 ' "$state" | head -1 | cut -d' ' -f2)
    click "$(field "$officers" row0)"
    keys shift+Down shift+Down shift+Down
    snapshot >/dev/null
    [ "$(field "$officers" selected)" = 0,1,2,3 ] || fail "shift+Down selected $(field "$officers" selected)"
    check_highlight "$officers"
    # Cities page: the first city's number in edit 1025, confirmed with 1071.
    click "$(field 1000 tabs | cut -d, -f3)"
    snapshot >/dev/null
    cities=$(grep -E '^control [^ ]+ listview reach=1 .* shown=1 ' "$state" | head -1 | cut -d' ' -f2)
    click "$(field "$cities" row0)"
    snapshot >/dev/null
    click "$(grep -E '^control 1025 edit reach=1 .* shown=1 ' "$state" | tr ' ' '\n' | sed -n 's/^centre=//p')"
    keys ctrl+a
    type_text 777
    click "$(grep -E '^control 1071 button reach=1 .* shown=1 ' "$state" | tr ' ' '\n' | sed -n 's/^centre=//p')"
    keys alt+f Down Return
    wait_for 10 modal_open || fail "no message after saving"
    keys Return
    finish alt+f x
    # The city's four bytes now hold 777 (09 03 00 00), and nothing else moved.
    first=$(cmp -l "$samples/D_Sav01.S9" "$work/run/D_Sav01.S9" | head -1 | awk '{print $1 - 1}')
    [ -n "$first" ] || fail "the saved file equals the sample"
    base=$first
    for b in 0 1 2 3; do
      [ "$(od -An -tu1 -j$((base - 3 + b)) -N4 "$work/run/D_Sav01.S9" | tr -s ' ')" = " 9 3 0 0" ] && base=$((base - 3 + b)) && break
    done
    expected=()
    for i in 0 1 2 3; do
      now=$(od -An -tu1 -j$((base + i)) -N1 "$work/run/D_Sav01.S9" | tr -d ' ')
      was=$(od -An -tu1 -j$((base + i)) -N1 "$samples/D_Sav01.S9" | tr -d ' ')
      [ "$now" != "$was" ] && expected+=("$((base + i)) $now")
    done
    [ "$(od -An -tu1 -j$base -N4 "$work/run/D_Sav01.S9" | tr -s ' ')" = " 9 3 0 0" ] ||
      fail "no field holding 777 where the file changed"
    differs "$samples/D_Sav01.S9" "$work/run/D_Sav01.S9" "${expected[@]}"
    ;;
  *) fail "unknown program $app" ;;
esac
echo "passed"
