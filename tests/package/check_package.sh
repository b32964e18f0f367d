#!/usr/bin/env bash
# Builds the Debian package from a build tree with cpack, in a folder of its
# own, and checks it: every file a school computer needs, owners and modes,
# lintian, the menu entry and the AppStream metadata.
#
#   check_package.sh CPACK SOURCE_DIR BUILD_DIR WORK_DIR
#
# Exit 0: all good; 1: something is wrong (each fault on its own FAIL line);
# 77: a checking tool is missing (tools/setup-debian.sh --tests installs it).
set -euo pipefail
cpack=$1 source_dir=$2 build_dir=$3 work=$4
app_id=example.plimbaro.Plimbaro
# File names with umlauts (cÄ.gif) are listed as they are, not as escapes.
export LC_ALL=C.UTF-8

for tool in dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli groff; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing (tools/setup-debian.sh --tests installs it)"
    exit 77
  fi
done

failed=0
fail() { echo "FAIL: $*"; failed=1; }

rm -rf "$work"
mkdir -p "$work"
if ! "$cpack" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack could not build the package"
  exit 1
fi
debs=("$work"/*.deb)
deb=${debs[0]}
echo "Package: $deb"

# The file list: mode, owner, size, date, time, path.
dpkg-deb -c "$deb" >"$work/contents"
grep '^-' "$work/contents" | sed -E 's/^([^ ]+ +){5}\.\///' | sort >"$work/files"

# Owned by root, 0755 for folders and the program, 0644 for everything else.
while read -r mode owner _ _ _ path; do
  [ "$owner" = root/root ] || fail "$path belongs to $owner"
  case "$path" in
    */) want=drwxr-xr-x ;;
    ./usr/bin/plimbaro) want=-rwxr-xr-x ;;
    *) want=-rw-r--r-- ;;
  esac
  [ "$mode" = "$want" ] || fail "$path has mode $mode, not $want"
done <"$work/contents"

# The picture set mirrors data/ exactly: every word picture, every tile,
# the frames and the credits, and nothing else.
(cd "$source_dir/data" && find . -type f | sed 's|^\./|usr/share/plimbaro/|' | sort) >"$work/data-files"
grep '^usr/share/plimbaro/' "$work/files" >"$work/packaged-data" || true
comm -23 "$work/data-files" "$work/packaged-data" | sed 's/^/missing from the package: /' >"$work/data-diff"
comm -13 "$work/data-files" "$work/packaged-data" | sed 's|^|not in data/: |' >>"$work/data-diff"
while read -r line; do fail "$line"; done <"$work/data-diff"

required=(
  usr/bin/plimbaro
  usr/share/plimbaro/CREDITS.txt
  usr/share/plimbaro/01.gif usr/share/plimbaro/02.gif usr/share/plimbaro/03.gif
  usr/share/plimbaro/cA.gif usr/share/plimbaro/cSch.gif usr/share/plimbaro/cß.gif
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/man/man6/plimbaro.6.gz
  usr/share/doc/plimbaro/copyright
  usr/share/doc/plimbaro/changelog.gz
)
for path in "${required[@]}"; do
  grep -qxF "$path" "$work/files" || fail "$path is not in the package"
done
grep -q '^usr/share/plimbaro/bilder/.' "$work/files" || fail "the package has no word pictures"

# Everything below looks at the unpacked files.
root=$work/root
dpkg-deb -x "$deb" "$root"
desktop=$root/usr/share/applications/$app_id.desktop
if [ -f "$desktop" ]; then
  out=$(desktop-file-validate "$desktop" 2>&1) || true
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  exec_command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [ -x "$root/usr/bin/$exec_command" ] || fail "Exec=$exec_command is not a program in /usr/bin"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  for size in 16 32 48 128 256; do
    [ -f "$root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png" ] ||
      fail "no ${size}x$size icon for Icon=$icon"
  done
fi

# The metainfo, and that its launchable names the packaged desktop entry.
if ! out=$(appstreamcli validate-tree --no-net "$root" 2>&1); then
  fail "appstreamcli validate-tree: $out"
fi

# The manual page renders without a single warning.
if [ -f "$root/usr/share/man/man6/plimbaro.6.gz" ]; then
  out=$(zcat "$root/usr/share/man/man6/plimbaro.6.gz" | groff -man -Tutf8 -ww -z 2>&1) || true
  [ -z "$out" ] || fail "groff: $out"
fi

# lintian: no error or warning (none is overridden), and none of the
# hardening hints, which lintian only shows as information.
lintian_status=0
lintian -I --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
cat "$work/lintian.log"
[ "$lintian_status" -eq 0 ] || fail "lintian found errors or warnings (exit status $lintian_status)"
if grep -E ' (hardening-no-[a-z-]+|unstripped-binary-or-object)' "$work/lintian.log"; then
  fail "the program lacks hardening or was not stripped"
fi

exit "$failed"
