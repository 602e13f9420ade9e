# What the sessions under Wine share (sourced, not run): the program started
# through wine-run.sh, its windows waited for, the common Open dialog
# answered with a file's name, the end waited for, and the file's changes
# checked. The sourcing script sets `name` (its messages' prefix), `work`
# (where the failure screenshot goes) and `here` (this folder).

fail() {
  echo "$name: $*" >&2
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

activate() {  # ID
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
}

start_program() {  # PREFIX EXE TITLE-REGEX: sets app and main
  "$here/wine-run.sh" "$1" "$2" >"$work/program.log" 2>&1 &
  app=$!
  main=$(wait_window "$3") || fail "the main window did not appear"
}

open_through_dialog() {  # MENU-KEYS... NAME: the keys open the dialog, NAME is typed
  local file=${*: -1}
  xdotool key --delay 150 "${@:1:$#-1}"
  local dialog
  dialog=$(wait_window '.' "$main") || fail "the Open dialog did not appear"
  sleep 1
  xdotool type --delay 60 "$file"
  xdotool key Return
  gone "$dialog" || fail "the Open dialog did not close"
}

wait_end() {  # MENU-NAME: the program must end within 30 s
  for _ in $(seq 60); do
    kill -0 "$app" 2>/dev/null || return 0
    sleep 0.5
  done
  fail "the program did not end after $1"
}

changed_only() {  # BEFORE AFTER FIRST LAST WHAT: some byte changed, none outside FIRST-LAST
  changes=$(cmp -l "$1" "$2" || true)
  [ -n "$changes" ] || fail "the file did not change"
  echo "$changes" | awk -v first="$3" -v last="$4" '$1 - 1 < first || $1 - 1 > last { bad = 1 } END { exit bad }' ||
    fail "bytes outside $5 changed: $changes"
}
