#!/usr/bin/env bash
# Starts one of the editors in a run folder of its own under the build folder:
#   tools/run-app.sh BUILD APP      (APP: scenwright or savewright)
# The run folder gets a copy of samples/ (the open dialogs start there), and
# Savewright its palette file and a settings file naming the sample game
# folder, so a first start needs no questions. Files already in the run
# folder are kept, so edits survive between runs.
set -euo pipefail
build=${1:-build}
app=${2:-scenwright}
root=$(cd "$(dirname "$0")/.." && pwd)
case "$app" in
  scenwright|savewright) ;;
  *) echo "unknown program '$app' (scenwright or savewright)" >&2; exit 2 ;;
esac
program="$build/apps/$app"
if [ ! -x "$program" ]; then
  echo "$program is not built (is Qt 6 installed? see the Makefile's package list)" >&2
  exit 1
fi
program=$(cd "$(dirname "$program")" && pwd)/$app
run="$build/run/$app"
mkdir -p "$run"
run=$(cd "$run" && pwd)
if [ -d "$root/samples" ]; then
  cp -rn "$root/samples/." "$run/"
fi
if [ "$app" = savewright ]; then
  # The palette file lives in the start folder; the faces in the game folder.
  [ -f "$run/image.inf" ] || { [ -f "$run/game/image.inf" ] && cp "$run/game/image.inf" "$run/"; } || true
  [ -f "$run/SAVEWRIGHT.INI" ] || printf '%s\r\n%s' "$run/game" "$run" > "$run/SAVEWRIGHT.INI"
fi
# An editor needs a desktop to show on; without one it would start on no
# screen a person can see, so say so and name what to run instead.
cd "$run"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  {
    echo "No display: $app needs a desktop (DISPLAY or WAYLAND_DISPLAY is not set)."
    echo "Run it from a desktop session, or on a virtual X server with:"
    echo "  cd $run && xvfb-run -a $program"
  } >&2
  exit 1
fi
exec "$program"
