#!/usr/bin/env bash
# Builds the Debian package from a built tree and checks what a desktop gets
# from it: both programs, a desktop entry each that opens its file type, the
# icons at every size, the file types matched by name in any case, and a
# package lintian passes.
#   check_package.sh BUILD_DIR WORK_DIR
# Exits 77 (skipped) where the Debian tools are missing.
set -euo pipefail
build=$1
work=$2
for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate update-mime-database; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
debs=("$work"/*.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "no package made"; exit 1; }
echo "package: $(basename "$deb")"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
expect_file() { grep -qx "$1" <<<"$contents" || fail "the package lacks $1"; }
for program in scenwright savewright; do
  expect_file "/usr/bin/$program"
  expect_file "/usr/share/applications/$program.desktop"
  expect_file "/usr/share/man/man1/$program.1.gz"
  for size in 16 22 24 32 48 64 128 256; do
    expect_file "/usr/share/icons/hicolor/${size}x${size}/apps/$program.png"
  done
done
expect_file /usr/share/mime/packages/wright.xml
expect_file /usr/share/doc/wright/copyright
expect_file /usr/share/doc/wright/changelog.Debian.gz

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for dependency in libqt6widgets6 libjpeg62-turbo qt6-qpa-plugins fonts-noto-cjk; do
  grep -q "$dependency" <<<"$depends" || fail "Depends lacks $dependency"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
# Each icon is as large as the folder it sits in says.
for png in "$root"/usr/share/icons/hicolor/*/*/*.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  # The PNG header holds the width and the height big-endian at byte 16.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $3*256+$4, $7*256+$8}')
  [ "${width}x${height}" = "$size" ] || fail "$png is ${width}x${height}"
done
desktop-file-validate "$root"/usr/share/applications/*.desktop || fail "desktop-file-validate"

# A double-click: the file type a name gets, and the program that opens it.
update-mime-database "$root/usr/share/mime" >/dev/null 2>&1 || fail "update-mime-database"
globs=$(cat "$root/usr/share/mime/globs2")
type_of() {
  # The first glob of the database that matches the lower-cased name.
  local name=${1,,}
  while IFS=: read -r _ type pattern _; do
    # shellcheck disable=SC2053
    [[ $name == $pattern ]] && { echo "$type"; return; }
  done < <(grep -v '^#' <<<"$globs")
}
opener_of() {
  grep -l "^MimeType=.*$1;" "$root"/usr/share/applications/*.desktop | xargs -r -n1 basename
}
check_open() {
  local name=$1 program=$2 type
  type=$(type_of "$name")
  [ -n "$type" ] || { fail "$name gets no file type"; return; }
  [ "$(opener_of "$type")" = "$program.desktop" ] || fail "$name ($type) does not open in $program"
}
check_open D_Sce001.s9 scenwright
check_open d_sce021.S9 scenwright
check_open D_Sav01.S9 savewright
check_open D_SAV12.s9 savewright
[ -z "$(type_of G_FaceS.s9)" ] || fail "the game's face file gets a file type"

lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 || fail "lintian"
echo "lintian:"
grep -v "running with root privileges" "$work/lintian.log" || echo "(nothing to say)"
exit $failed
