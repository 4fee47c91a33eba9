#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# check_deb.sh CPACK BUILD WORK "PROGRAMS" [python]
# Builds the Debian package of BUILD, unpacks it into a scratch root and
# checks what it holds, its dependencies, and that the installed tools run:
# their --version and a picture of an installed example.
set -eu
cpack=$1
build=$2
work=$3
programs=$4
python=${5:-} # "python": the build has the Python module
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
(cd "$work" && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
  fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/out/*.deb)
[ "$(echo "$deb" | wc -l)" -eq 1 ] || fail "not one package: $deb"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
  echo "$depends" | grep -q "$lib" || fail "Depends lacks $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = mazora ] || fail "the package is not named mazora"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "Mazora maintainers <maintainers@mazora.org>" ] ||
  fail "the maintainer is $(dpkg-deb -f "$deb" Maintainer)"
[ "$(dpkg-deb -f "$deb" Homepage)" = https://mazora.org ] || fail "the homepage is $(dpkg-deb -f "$deb" Homepage)"

dpkg-deb -x "$deb" "$work/root"
sh "$here/check_tree.sh" "$work/root/usr" "$here/.." "$programs" "$python"

example="$work/root/usr/share/mazora/examples/dyna-maze.mzr"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  "$work/root/usr/bin/mazora-render" "$example" "$work/dyna.png" || fail "mazora-render of an installed example"
file -b "$work/dyna.png" | grep -q '^PNG image data, 441 x 321' || fail "the picture is $(file -b "$work/dyna.png")"
echo "package $(basename "$deb") installs and runs"
