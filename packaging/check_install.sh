#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# check_install.sh CMAKE BUILD PREFIX "PROGRAMS" [python]
# Installs BUILD into the scratch PREFIX and checks the tree: exactly the
# expected files, each sound by its own validator, and the programs running
# from there without a display.
set -eu
cmake=$1
build=$2
prefix=$3
programs=$4
python=${5:-} # "python": the build has the Python module
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
sh "$here/check_tree.sh" "$prefix" "$here/.." "$programs" "$python"
echo "install tree complete: $prefix"
