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
# Without a display, a virtual one.
cd "$run"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  if command -v xvfb-run >/dev/null; then
    echo "No display: starting $app on a virtual one (xvfb-run)." >&2
    exec xvfb-run -a "$program"
  fi
fi
exec "$program"
