#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over every source file of the
# project in a build folder's compile_commands.json: the window, the core, the
# tools, the tests and the benchmarks, with the findings in their headers, but
# nothing in generated files or in Qt's, GoogleTest's or the system's headers.
# Exits non-zero on any finding.
#
# A file found clean is not checked again while what clang-tidy would read is
# the same: its preprocessed text with comments (every header it includes), its compile
# command, .clang-tidy and the clang-tidy version. The keys of clean files
# are kept in BUILD_DIR/tidy-clean; MAZORA_TIDY_ALL=1 checks every file.
#
#   tools/tidy.sh [BUILD_DIR]   (default: build, configured by cmake)
set -euo pipefail
MAZORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$MAZORA_ROOT/build}" && pwd)"
JOBS="${MAZORA_TIDY_JOBS:-$(nproc 2>/dev/null || echo 2)}"

if [ ! -f "$BUILD/compile_commands.json" ]; then
  echo "tidy: no $BUILD/compile_commands.json; configure the build first" >&2
  exit 2
fi

# Paths are regular expressions to run-clang-tidy and clang-tidy.
quote() { printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g'; }
folders='(app|bench|charts|chase|cli|commands|drawing|examples|fuzz|learn|model|tests)'
# Headers are reached through the source tree and through the links of the
# build's layer folders (cmake/Layers.cmake).
headers="^($(quote "$MAZORA_ROOT")|$(quote "$BUILD")/layers/[^/]+)/$folders/"

clean="$BUILD/tidy-clean"
[ "${MAZORA_TIDY_ALL:-0}" = 1 ] && rm -f "$clean"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Lists the project's files whose key is not among the clean ones (todo) and
# the keys of all of them (keys: "key file" lines).
python3 - "$MAZORA_ROOT" "$BUILD" "$JOBS" "$clean" "$work" <<'EOF'
import concurrent.futures, hashlib, json, os, re, shlex, subprocess, sys

root, build, jobs, clean_path, work = sys.argv[1:6]
folders = re.compile(re.escape(root) + r"/(app|bench|charts|chase|cli|commands|drawing|examples|fuzz|learn|model|tests)/")
entries = {}
for e in json.load(open(os.path.join(build, "compile_commands.json"))):
    path = os.path.normpath(os.path.join(e["directory"], e["file"]))
    if folders.match(path) and path not in entries:
        entries[path] = e

version = subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True).stdout
config = open(os.path.join(root, ".clang-tidy"), "rb").read()
script = open(os.path.join(root, "tools", "tidy.sh"), "rb").read()
common = hashlib.sha256(version.encode() + config + script).digest()

def key(path):
    e = entries[path]
    args = e.get("arguments") or shlex.split(e["command"])
    pre, skip = [], False
    for a in args:
        if skip:
            skip = False
        elif a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif a not in ("-c", "-MD", "-MMD") and not a.startswith("-o"):
            pre.append(a)
    # Comments kept: a NOLINT is part of what clang-tidy reads.
    out = subprocess.run(pre + ["-E", "-P", "-C"], cwd=e["directory"], capture_output=True)
    h = hashlib.sha256(common)
    h.update(" ".join(args).encode())
    # A file that does not preprocess is always checked: clang-tidy says why.
    h.update(out.stdout if out.returncode == 0 else os.urandom(16))
    return h.hexdigest()

with concurrent.futures.ThreadPoolExecutor(max_workers=int(jobs)) as pool:
    keys = dict(zip(entries, pool.map(key, entries)))
known = set(open(clean_path).read().split()) if os.path.exists(clean_path) else set()
with open(os.path.join(work, "keys"), "w") as f:
    for path, k in keys.items():
        f.write(f"{k} {path}\n")
with open(os.path.join(work, "todo"), "w") as f:
    for path, k in keys.items():
        if k not in known:
            f.write(path + "\n")
print(f"tidy: {len(keys)} files, {sum(k not in known for k in keys.values())} to check")
EOF

if [ -s "$work/todo" ]; then
  # One expression naming exactly the files to check.
  files="^($(while read -r f; do quote "$f"; printf '|'; done <"$work/todo" | sed 's/|$//'))\$"
  run-clang-tidy -quiet -p "$BUILD" -j "$JOBS" \
    -config='' -header-filter="$headers" "$files" \
    2>&1 | sed -E '/^clang-tidy(-[0-9]+)? .*-p=/d; /^[0-9]+ warnings? generated\.$/d; /^Suppressed [0-9]+ warnings/d; /^Use -header-filter=/d'
fi
# Everything checked is clean: remember every file's key, beside those of
# other clean states (another branch, a file changed back).
{ if [ -f "$clean" ]; then cat "$clean"; fi; cut -d' ' -f1 "$work/keys"; } | sort -u >"$work/clean"
mv "$work/clean" "$clean"
