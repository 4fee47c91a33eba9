#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# check_lintian.sh DEB_DIR
# Runs lintian, Debian's package checker, on the one package in DEB_DIR (the
# one check_deb.sh built): any error, warning or info tag fails, the info
# level being where the programs' hardening (hardening-no-bindnow,
# hardening-no-fortify-functions) is noted. Pedantic and experimental notes
# are printed, not failed on.
set -eu
dir=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$(ls "$dir"/*.deb)
[ "$(echo "$deb" | wc -l)" -eq 1 ] || fail "not one package: $deb"
# lintian warns on stderr that it runs as root, which a container does.
verdict=$(lintian --fail-on error,warning,info --display-experimental --display-level '>=pedantic' "$deb" 2>&1) ||
  fail "lintian: $verdict"
notes=$(echo "$verdict" | grep -v 'running with root privileges' || true)
[ -z "$notes" ] || echo "lintian's notes: $notes"
echo "lintian accepts $(basename "$deb")"
