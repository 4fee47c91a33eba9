#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# check_tree.sh PREFIX SOURCE "PROGRAMS" [python]
# Checks an installed tree (a prefix such as /usr, or where one was unpacked):
# exactly the expected files, the validators' verdicts, each program's
# --version answered without a display, and a desktop built from the tree
# taking maze and lesson files for Mazora's and opening them with it.
set -eu
prefix=$1
source=$2
programs=$3
python=${4:-}  # "python": the build has the Python module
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
  echo "share/doc/mazora/copyright"
  echo "share/doc/mazora/changelog.gz"
  echo "share/zsh/vendor-completions/_mazora"
  for p in $programs; do
    echo "bin/$p"
    echo "share/man/man1/$p.1.gz"
    echo "share/bash-completion/completions/$p"
  done
  for e in "$source"/examples/*.mzr "$source"/examples/*.mzl; do
    echo "share/mazora/examples/$(basename "$e")"
  done
  if [ "$python" = python ]; then
    for f in "$source"/python/mazora/*.py; do
      echo "lib/python3/dist-packages/mazora/$(basename "$f")"
    done
    echo "lib/python3/dist-packages/mazora/_mazora$(/usr/bin/python3 -c 'import sysconfig; print(sysconfig.get_config_var("EXT_SUFFIX"))')"
  fi
  for m in index.html policy.png curve.png cliff-walking.png; do
    echo "share/help/C/mazora/$m"
  done
} | sort >"$scratch/expected"
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$scratch/actual"
diff "$scratch/expected" "$scratch/actual" >&2 || fail "the installed files differ from the expected ones"

for e in "$source"/examples/*.mzr "$source"/examples/*.mzl; do
  cmp -s "$e" "$prefix/share/mazora/examples/$(basename "$e")" || fail "example $(basename "$e") differs"
done

for p in $programs; do
  [ -x "$prefix/bin/$p" ] || fail "bin/$p is not executable"
  file -b "$prefix/bin/$p" | grep -q '^ELF' || fail "bin/$p is no ELF program"
  # No display at all: the answer must come before any window could.
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$p" --version) ||
    fail "$p --version failed"
  echo "$version" | grep -q ' 1\.[0-9]*\.[0-9]*$' || fail "$p --version said '$version'"
  page="$prefix/share/man/man1/$p.1.gz"
  gzip -dc "$page" >"$scratch/$p.1" || fail "man page of $p is no gzip file"
  man_warnings=$(groff -man -ww -z "$scratch/$p.1" 2>&1)
  [ -z "$man_warnings" ] || fail "man page of $p: $man_warnings"
  man_warnings=$(mandoc -T lint -W style "$scratch/$p.1" 2>&1) || fail "mandoc on the man page of $p: $man_warnings"
  [ -z "$man_warnings" ] || fail "mandoc on the man page of $p: $man_warnings"
  grep -q "^\.SH NAME" "$scratch/$p.1" || fail "man page of $p has no NAME"
  # Made by gzip -9n: no name, no time stamp (flags and time 0), best compression (2).
  [ "$(od -An -tx1 -j3 -N7 "$page" | tr -d ' ')" = 00000000000203 ] || fail "man page of $p is not gzipped -9n"
done
# Each program's completion, found by its name as bash-completion finds it,
# offers its options.
for p in $programs; do
  offered=$(bash -c '. "$1"; COMP_WORDS=("$2" --); COMP_CWORD=1; _mazora "$2"; printf "%s\n" "${COMPREPLY[@]}"' \
    _ "$prefix/share/bash-completion/completions/$p" "$p") || fail "the bash completion of $p does not load"
  echo "$offered" | grep -qx -- --version || fail "the bash completion of $p does not offer --version"
done
grep -q '^#compdef .*mazora-train' "$prefix/share/zsh/vendor-completions/_mazora" ||
  fail "the zsh completion does not name the tools"
# Debian's python3 imports the module from the tree and trains on an installed example.
if [ "$python" = python ]; then
  PYTHONPATH="$prefix/lib/python3/dist-packages" /usr/bin/python3 -c "
import mazora
world = mazora.open('$prefix/share/mazora/examples/dyna-maze.mzr')
assert mazora.train(world, episodes=5, seed=1).episodes == 5
" || fail "python3 does not import mazora from the tree"
fi
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/mazora" --help | grep -q 'FILE.mzr' ||
  fail "mazora --help does not name FILE.mzr"

desktop="$prefix/share/applications/$id.desktop"
verdict=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $verdict"
[ -z "$verdict" ] || fail "desktop-file-validate: $verdict"
grep -qx 'Exec=mazora %f' "$desktop" || fail "the desktop entry does not open files with mazora"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -q '^MimeType=.*application/x-mazora-maze;' "$desktop" || fail "the desktop entry does not open .mzr files"
grep -q '^MimeType=.*application/x-mazora-lesson;' "$desktop" || fail "the desktop entry does not open .mzl files"

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream" 2>&1 || fail "appstreamcli: $(cat "$scratch/appstream")"

# One licence, homepage, maintainer and version wherever they are written.
release=${version##* }
meta() { xmllint --xpath "string($1)" "$metainfo"; }
[ "$(meta /component/project_license)" = GPL-3.0-or-later ] || fail "the metadata's licence is $(meta /component/project_license)"
[ "$(meta '/component/url[@type="homepage"]')" = https://mazora.org ] || fail "the metadata's homepage is wrong"
[ "$(meta '/component/releases/release[1]/@version')" = "$release" ] || fail "the metadata's last release is not $release"
[ "$(meta 'count(/component/screenshots/screenshot/image[starts-with(., "https://mazora.org/screenshots/")])')" -ge 1 ] ||
  fail "the metadata shows no screenshot"
copyright="$prefix/share/doc/mazora/copyright"
grep -qx 'Upstream-Contact: Mazora maintainers <maintainers@mazora.org>' "$copyright" || fail "the copyright file names another contact"
grep -qx 'Source: https://mazora.org' "$copyright" || fail "the copyright file names another homepage"
grep -qx 'License: GPL-3.0-or-later' "$copyright" || fail "the copyright file does not give the licence"
cmp -s "$copyright" "$source/packaging/deb/copyright" || fail "the copyright file differs"
gzip -dc "$prefix/share/doc/mazora/changelog.gz" >"$scratch/changelog" || fail "the changelog is no gzip file"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$release" ] || fail "the changelog's last version is not $release"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Maintainer)" = "Mazora maintainers <maintainers@mazora.org>" ] ||
  fail "the changelog's last entry is by $(dpkg-parsechangelog -l "$scratch/changelog" -S Maintainer)"

xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the icon is no XML"
[ "$(xmllint --xpath 'local-name(/*)' "$prefix/share/icons/hicolor/scalable/apps/$id.svg")" = svg ] ||
  fail "the icon is no SVG picture"

# A desktop whose data are the tree's over the system's: the MIME database
# and the desktop database built from the tree's files. A maze file is known
# by its name, a lesson file by its name and by its content, against the
# system's types (a lesson's "cells" key makes it a Jupyter notebook else).
mkdir -p "$scratch/share/mime/packages" "$scratch/share/applications" "$scratch/files"
cp "$prefix/share/mime/packages/$id.xml" "$scratch/share/mime/packages/"
cp "$desktop" "$scratch/share/applications/"
update-mime-database "$scratch/share/mime" >/dev/null 2>&1 || fail "update-mime-database refused the MIME types"
update-desktop-database "$scratch/share/applications" || fail "update-desktop-database refused the desktop entry"
grep -q 'application/x-mazora-maze:\*\.mzr' "$scratch/share/mime/globs2" || fail "*.mzr is not mapped to the type"
desktop_env() {
  env XDG_DATA_HOME="$scratch/none" XDG_DATA_DIRS="$scratch/share:/usr/share" \
    XDG_CONFIG_HOME="$scratch/none" XDG_CONFIG_DIRS="$scratch/none" "$@"
}
type_of() {
  desktop_env gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
lesson=$(ls "$prefix"/share/mazora/examples/*.mzl | head -n 1)
cp "$lesson" "$scratch/files/lesson.json"
cp "$lesson" "$scratch/files/lesson"
echo '{ "format": "another" }' >"$scratch/files/plain.json"
for check in "$prefix/share/mazora/examples/dyna-maze.mzr application/x-mazora-maze" \
             "$lesson application/x-mazora-lesson" \
             "$scratch/files/lesson.json application/x-mazora-lesson" \
             "$scratch/files/lesson application/x-mazora-lesson" \
             "$scratch/files/plain.json application/json"; do
  set -- $check
  [ "$(type_of "$1")" = "$2" ] || fail "$(basename "$1") is taken for $(type_of "$1"), not $2"
done
for type in application/x-mazora-maze application/x-mazora-lesson; do
  opener=$(desktop_env xdg-mime query default "$type")
  [ "$opener" = "$id.desktop" ] || fail "$type opens with '$opener', not $id.desktop"
done
