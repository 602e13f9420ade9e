#!/usr/bin/env bash
# `make run` without any display says so, names the command to use instead
# and ends at once, rather than starting the editor where no one can see it.
#   run_app_no_display.sh SOURCE_DIR BUILD_DIR
set -u
source_dir=$1
build_dir=$2
for app in scenwright savewright; do
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    timeout 20 "$source_dir/tools/run-app.sh" "$build_dir" "$app" 2>&1)
  code=$?
  if [ "$code" -ne 1 ]; then
    echo "$app: exit code $code, expected 1 (124 means it blocked)"; echo "$output"; exit 1
  fi
  case "$output" in
    *"No display"*"xvfb-run -a "*"/apps/$app"*) ;;
    *) echo "$app: no hint of the command to use:"; echo "$output"; exit 1 ;;
  esac
done
echo "both programs name the command to use without a display"
