#!/usr/bin/env bash
# Runs a Windows program under Wine in the given prefix, making the prefix on
# first use:  wine-run.sh PREFIX PROGRAM.exe [ARGS...]
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
export WINELOADER=$wine
if [ ! -f "$prefix/.wright-ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  # Tests start in parallel: one of them makes the prefix, the others wait.
  exec 9>"$prefix.lock"
  flock 9
  if [ ! -f "$prefix/.wright-ready" ]; then
    rm -rf "$prefix"
    DISPLAY= "$wine" wineboot -i >/dev/null 2>&1 || true
    wineserver -w
    [ -f "$prefix/system.reg" ] || { echo "wine-run: could not make the prefix $prefix" >&2; exit 1; }
    touch "$prefix/.wright-ready"
  fi
  flock -u 9
  exec 9>&-
fi
exec "$wine" "$@"
