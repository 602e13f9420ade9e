#!/usr/bin/env bash
# Runs a command on a virtual X display with a window manager:
#   on-display.sh COMMAND [ARGS...]
# The display is the first free number from 400 up (or within
# WRIGHT_DISPLAYS="FIRST LAST"); exits 77 (skipped) when no X server can
# start here.
set -uo pipefail
if ! command -v Xvfb >/dev/null; then
  echo "skipped: Xvfb is not installed" >&2
  exit 77
fi
display=
for n in $(seq ${WRIGHT_DISPLAYS:-400 599}); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=$n; break; fi
done
if [ -z "$display" ]; then
  echo "skipped: no free X display number" >&2
  exit 77
fi
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
if [ ! -e "/tmp/.X11-unix/X$display" ]; then
  echo "skipped: the X server on :$display did not start" >&2
  kill "$xvfb" 2>/dev/null
  exit 77
fi
export DISPLAY=":$display"
wm=
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 0.5
fi
"$@"
rc=$?
[ -n "$wm" ] && kill "$wm" 2>/dev/null
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
exit $rc
