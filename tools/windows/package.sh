#!/usr/bin/env bash
# Packs the Windows programs:  package.sh BUILD ZIP
set -euo pipefail
build=$1
zip=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
stage="$build/package/Scenwright-Savewright"
rm -rf "$stage"
mkdir -p "$stage" "$(dirname "$zip")"
# The programs without their debugging information.
for exe in apps/windows/Scenwright.exe apps/windows/Savewright.exe tools/uidrive/uidrive.exe; do
  [ -f "$build/$exe" ] || { echo "package: $build/$exe is not built" >&2; exit 1; }
  x86_64-w64-mingw32-strip -o "$stage/$(basename "$exe")" "$build/$exe"
done
cp -r "$root/samples" "$stage/samples"
cp "$root/tools/windows/README.txt" "$stage/README.txt"
rm -f "$zip"
zip="$(cd "$(dirname "$zip")" && pwd)/$(basename "$zip")"
(cd "$build/package" && zip -qr "$zip" Scenwright-Savewright)
echo "Wrote $zip"
