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
    # A fresh prefix has no Chinese font behind the menu and dialog fonts
    # (a Chinese Windows has): link them to the CJK font the system has.
    for face in Tahoma "MS Shell Dlg" "MS Shell Dlg 2" "Segoe UI" "Microsoft Sans Serif"; do
      DISPLAY= "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
        /v "$face" /t REG_MULTI_SZ /d 'NotoSansCJK-Regular.ttc,Noto Sans CJK SC' /f >/dev/null 2>&1 || true
    done
    wineserver -w
    touch "$prefix/.wright-ready"
  fi
  flock -u 9
  exec 9>&-
fi
# A drive D: for the program, where the caller names its folder (the
# prefix's drives are its dosdevices links, looked up on each path).
if [ -n "${WRIGHT_WINE_DRIVE_D:-}" ]; then
  mkdir -p "$WRIGHT_WINE_DRIVE_D"
  ln -sfn "$WRIGHT_WINE_DRIVE_D" "$prefix/dosdevices/d:"
fi
exec "$wine" "$@"
