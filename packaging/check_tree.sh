#!/bin/sh
# check_tree.sh PREFIX SOURCE "PROGRAMS"
# Checks an installed tree (a prefix such as /usr, or where one was unpacked):
# exactly the expected files, the validators' verdicts, and each program's
# --version answered without a display.
set -eu
prefix=$1
source=$2
programs=$3
id=org.mazora.Mazora
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Exactly these files, nothing missing and nothing more.
{
  echo "share/applications/$id.desktop"
  echo "share/icons/hicolor/scalable/apps/$id.svg"
  echo "share/metainfo/$id.metainfo.xml"
  echo "share/mime/packages/$id.xml"
  for p in $programs; do
    echo "bin/$p"
    echo "share/man/man1/$p.1"
  done
  for e in "$source"/examples/*.mzr; do
    echo "share/mazora/examples/$(basename "$e")"
  done
} | sort >"$scratch/expected"
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$scratch/actual"
diff "$scratch/expected" "$scratch/actual" >&2 || fail "the installed files differ from the expected ones"

for e in "$source"/examples/*.mzr; do
  cmp -s "$e" "$prefix/share/mazora/examples/$(basename "$e")" || fail "example $(basename "$e") differs"
done

for p in $programs; do
  [ -x "$prefix/bin/$p" ] || fail "bin/$p is not executable"
  file -b "$prefix/bin/$p" | grep -q '^ELF' || fail "bin/$p is no ELF program"
  # No display at all: the answer must come before any window could.
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$p" --version) ||
    fail "$p --version failed"
  echo "$version" | grep -q ' 1\.[0-9]*\.[0-9]*$' || fail "$p --version said '$version'"
  man_warnings=$(groff -man -ww -z "$prefix/share/man/man1/$p.1" 2>&1)
  [ -z "$man_warnings" ] || fail "man page of $p: $man_warnings"
  grep -q "^\.SH NAME" "$prefix/share/man/man1/$p.1" || fail "man page of $p has no NAME"
done
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/mazora" --help | grep -q 'FILE.mzr' ||
  fail "mazora --help does not name FILE.mzr"

desktop="$prefix/share/applications/$id.desktop"
verdict=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $verdict"
[ -z "$verdict" ] || fail "desktop-file-validate: $verdict"
grep -qx 'Exec=mazora %f' "$desktop" || fail "the desktop entry does not open files with mazora"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -q '^MimeType=.*application/x-mazora-maze;' "$desktop" || fail "the desktop entry does not open .mzr files"

appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$scratch/appstream" 2>&1 ||
  fail "appstreamcli: $(cat "$scratch/appstream")"

xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the icon is no XML"
[ "$(xmllint --xpath 'local-name(/*)' "$prefix/share/icons/hicolor/scalable/apps/$id.svg")" = svg ] ||
  fail "the icon is no SVG picture"

# The MIME database built from the package file maps *.mzr to the type.
mkdir -p "$scratch/mime/packages"
cp "$prefix/share/mime/packages/$id.xml" "$scratch/mime/packages/"
update-mime-database "$scratch/mime" >/dev/null 2>&1 || fail "update-mime-database refused the MIME type"
grep -q 'application/x-mazora-maze:\*\.mzr' "$scratch/mime/globs2" || fail "*.mzr is not mapped to the type"
