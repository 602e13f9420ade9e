#!/usr/bin/env bash
# Packs the Windows programs:  package.sh BUILD ZIP
set -euo pipefail
build=$1
zip=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
stage="$build/package/Scenwright-Savewright"
rm -rf "$stage"
mkdir -p "$stage" "$(dirname "$zip")"
for exe in apps/windows/Scenwright.exe apps/windows/Savewright.exe tools/uidrive/uidrive.exe; do
  [ -f "$build/$exe" ] && cp "$build/$exe" "$stage/"
done
cp -r "$root/samples" "$stage/samples"
cp "$root/tools/windows/README.txt" "$stage/README.txt"
rm -f "$zip"
zip="$(cd "$(dirname "$zip")" && pwd)/$(basename "$zip")"
(cd "$build/package" && zip -qr "$zip" Scenwright-Savewright)
echo "Wrote $zip"
