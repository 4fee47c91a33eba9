#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs clang-tidy (the checks of .clang-tidy) over every source file of the
# project in a build folder's compile_commands.json: the window, the core, the
# tools, the tests and the benchmarks, with the findings in their headers, but
# nothing in generated files or in Qt's, GoogleTest's or the system's headers.
# Exits non-zero on any finding.
#
# A file found clean is not checked again while what clang-tidy would read is
# the same. Its key hashes the contents of every file its compilation read
# (ninja's deps log of the build: the file, every header it includes, and
# those of its precompiled header; a file not built yet, its preprocessed
# text with comments instead), its compile command, the compiler's and
# clang-tidy's versions, .clang-tidy and clang-tidy's options, with the source
# and build folders' paths replaced by placeholders, so that a key holds in
# any checkout of the same code on the same system. The keys of the last clean state are tracked in
# tools/tidy-clean.txt ("key file" lines, written after every clean run):
# a fresh clone checks only the files whose key is not there, that is what
# changed since it was written. Commit it with the change that made it; git
# merges it as a union of lines (.gitattributes), and a stale key does no harm.
# BUILD_DIR/tidy-clean keeps the keys of every clean state seen in that build
# (another branch, a file changed back). MAZORA_TIDY_ALL=1 checks every file.
#
# Precompiled headers are left out of what clang-tidy reads: GCC's cannot be
# read by clang, and every file compiles without them.
#
#   tools/tidy.sh [BUILD_DIR]   (default: build, configured and built by cmake)
set -euo pipefail
MAZORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "${1:-$MAZORA_ROOT/build}" && pwd)"
JOBS="${MAZORA_TIDY_JOBS:-$(nproc 2>/dev/null || echo 2)}"

if [ ! -f "$BUILD/compile_commands.json" ]; then
  echo "tidy: no $BUILD/compile_commands.json; configure the build first" >&2
  exit 2
fi

# Paths are regular expressions to clang-tidy.
quote() { printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g'; }
folders='(app|bench|charts|chase|cli|commands|drawing|examples|fuzz|learn|manual|model|python|qtcanvas|tests)'
# Headers are reached through the source tree and through the links of the
# build's layer folders (cmake/Layers.cmake).
headers="^($(quote "$MAZORA_ROOT")|$(quote "$BUILD")/layers/[^/]+)/$folders/"

tracked="$MAZORA_ROOT/tools/tidy-clean.txt"
local_clean="$BUILD/tidy-clean"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Writes the project's compile commands without precompiled headers
# (work/compile_commands.json), the files whose key is not among the clean
# ones (work/todo) and the keys of all of them (work/keys).
python3 - "$MAZORA_ROOT" "$BUILD" "$JOBS" "$tracked" "$local_clean" "$work" "${MAZORA_TIDY_ALL:-0}" "$headers" <<'EOF'
import concurrent.futures, hashlib, json, os, re, shlex, subprocess, sys

root, build, jobs, tracked, local_clean, work, check_all, headers = sys.argv[1:9]
folders = re.compile(re.escape(root) + r"/(app|bench|charts|chase|cli|commands|drawing|examples|fuzz|learn|manual|model|python|qtcanvas|tests)/")

def without_pch(args):
    out, i = [], 0
    while i < len(args):
        a = args[i]
        if a == "-Winvalid-pch":
            i += 1
        elif a == "-include" and i + 1 < len(args) and "cmake_pch" in args[i + 1]:
            i += 2
        elif a == "-Xclang" and i + 3 < len(args) and args[i + 1] in ("-include", "-include-pch") and "cmake_pch" in args[i + 3]:
            i += 4
        else:
            out.append(a)
            i += 1
    return out

# A program built as one unit (the core's test programs) is compiled from a
# generated file that includes its sources: each of them is checked with
# that file's command, as if compiled alone, its key from what the unit read.
unity = re.compile(r"/Unity/unity_\d+_cxx\.cxx$")
def sources_of(unit):
    found = []
    for line in open(unit, encoding="utf-8", errors="replace"):
        m = re.match(r'#include "(.+)"', line.strip())
        if m:
            found.append(os.path.normpath(m.group(1)))
    return found

entries = {}
for e in json.load(open(os.path.join(build, "compile_commands.json"))):
    path = os.path.normpath(os.path.join(e["directory"], e["file"]))
    full = e.get("arguments") or shlex.split(e["command"])
    if unity.search(path):
        for source in sources_of(path):
            if folders.match(source) and source not in entries:
                args = [source if os.path.normpath(os.path.join(e["directory"], a)) == path else a for a in full]
                entries[source] = {"directory": e["directory"], "file": source, "arguments": without_pch(args),
                                   "full": args}
        continue
    if folders.match(path) and path not in entries:
        entries[path] = {"directory": e["directory"], "file": path, "arguments": without_pch(full), "full": full}
with open(os.path.join(work, "compile_commands.json"), "w") as f:
    json.dump([{k: e[k] for k in ("directory", "file", "arguments")} for e in entries.values()], f, indent=1)

# Every file each object's compilation read, from the build's own record
# (ninja's deps log): a precompiled header's are recorded on the header.
deps = {}
listing = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True)
output = None
for line in listing.stdout.splitlines():
    if line and not line[0].isspace():
        target, _, state = line.partition(": #deps")
        output = target if state.rstrip().endswith("(VALID)") else None
        if output:
            deps[output] = []
    elif line.strip() and output:
        deps[output].append(os.path.normpath(os.path.join(build, line.strip())))

def output_of(args):
    for i, a in enumerate(args):
        if a == "-o" and i + 1 < len(args):
            return args[i + 1]
    return None

def pch_of(args):
    for i, a in enumerate(args):
        if a == "-include" and i + 1 < len(args) and "cmake_pch" in args[i + 1]:
            return os.path.relpath(args[i + 1] + ".gch", build)
    return None

# The paths of this checkout, longest first (the build folder may lie in the source folder).
places = sorted({(p, "@BUILD@") for p in (build, os.path.realpath(build))} |
                {(p, "@ROOT@") for p in (root, os.path.realpath(root))}, key=lambda p: -len(p[0]))
def placeless(text):
    for path, name in places:
        text = text.replace(path.encode(), name.encode())
    return text

version = subprocess.run(["clang-tidy", "--version"], capture_output=True).stdout
config = open(os.path.join(root, ".clang-tidy"), "rb").read()
# How clang-tidy is run below, beside the command of each file.
def quoted(path):  # as quote() above writes it
    return re.sub(r"([][\\.*^$+?(){}|])", r"\\\1", path)
options = ("-config='' -header-filter=" + headers).replace(quoted(build), "@BUILD@").replace(quoted(root), "@ROOT@")
options = placeless(options.encode())
common = hashlib.sha256(version + config + options).digest()
compilers = {}
def compiler_version(compiler):
    if compiler not in compilers:
        compilers[compiler] = subprocess.run([compiler, "--version"], capture_output=True).stdout
    return compilers[compiler]

contents = {}
def content(path):
    if path not in contents:
        try:
            text = open(path, "rb").read()
            contents[path] = hashlib.sha256(placeless(text) if path.startswith(build + "/") else text).digest()
        except OSError:
            contents[path] = os.urandom(16)
    return contents[path]

def preprocessed(e):
    pre, skip = [], False
    for a in e["arguments"]:
        if skip:
            skip = False
        elif a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif a not in ("-c", "-MD", "-MMD") and not a.startswith("-o"):
            pre.append(a)
    # Comments kept: a NOLINT is part of what clang-tidy reads.
    out = subprocess.run(pre + ["-E", "-P", "-C"], cwd=e["directory"], capture_output=True)
    # A file that does not preprocess is always checked: clang-tidy says why.
    return placeless(out.stdout) if out.returncode == 0 else os.urandom(16)

def key(path):
    e = entries[path]
    args = e["arguments"]
    h = hashlib.sha256(common)
    h.update(compiler_version(args[0]))
    h.update(placeless("\0".join([e["directory"]] + args).encode()))
    read = deps.get(output_of(e["full"]))
    pch = pch_of(e["full"])
    if read is not None and (pch is None or pch in deps):
        # What clang-tidy reads without the precompiled header is among the
        # files the object and its precompiled header read.
        # In the order of their placeless names, which is the same in every checkout.
        for name, f in sorted((placeless(f.encode()), f) for f in set(read + (deps[pch] if pch else []))):
            if "cmake_pch" not in f:
                h.update(name + b"\0" + content(f))
    else:
        # Not built yet: its preprocessed text.
        h.update(b"-E\0" + preprocessed(e))
    return h.hexdigest()

for compiler in {e["arguments"][0] for e in entries.values()}:
    compiler_version(compiler)
with concurrent.futures.ThreadPoolExecutor(max_workers=int(jobs)) as pool:
    keys = dict(zip(entries, pool.map(key, entries)))
known = set()
if check_all != "1":
    for name in (tracked, local_clean):
        if os.path.exists(name):
            known |= {line.split()[0] for line in open(name) if line.strip()}
with open(os.path.join(work, "keys"), "w") as f:
    for path, k in sorted(keys.items()):
        f.write(f"{k} {os.path.relpath(path, root)}\n")
with open(os.path.join(work, "todo"), "w") as f:
    for path, k in keys.items():
        if k not in known:
            f.write(path + "\n")
print(f"tidy: {len(keys)} files, {sum(k not in known for k in keys.values())} to check")
EOF

# Checks the files to check, JOBS at a time, printing the findings of each
# one that has any; the clean ones are listed in work/passed.
status=0
python3 - "$work" "$JOBS" "$headers" <<'EOF' || status=$?
import concurrent.futures, os, re, subprocess, sys

work, jobs, headers = sys.argv[1:4]
todo = [line.rstrip("\n") for line in open(os.path.join(work, "todo")) if line.strip()]
noise = re.compile(r"^([0-9]+ warnings? generated\.|Suppressed [0-9]+ warnings.*|Use -header-filter=.*)$")

def check(path):
    run = subprocess.run(["clang-tidy", "-p=" + work, "-quiet", "-header-filter=" + headers, path],
                         capture_output=True, text=True)
    return path, run.returncode, run.stdout + run.stderr

failed = 0
with open(os.path.join(work, "passed"), "w") as passed, \
        concurrent.futures.ThreadPoolExecutor(max_workers=int(jobs)) as pool:
    for done in concurrent.futures.as_completed([pool.submit(check, path) for path in todo]):
        path, code, text = done.result()
        if code == 0:
            passed.write(path + "\n")
        else:
            failed += 1
            print("\n".join(line for line in text.splitlines() if not noise.match(line)), flush=True)
if failed:
    print(f"tidy: findings in {failed} of {len(todo)} files checked")
    sys.exit(1)
EOF
# The files found clean, checked now or before: the tracked file holds their
# keys in this state, the build's file those of every clean state seen.
python3 - "$work" "$MAZORA_ROOT" <<'EOF'
import os, sys

work, root = sys.argv[1:3]
todo = {line.rstrip("\n") for line in open(os.path.join(work, "todo"))}
passed_file = os.path.join(work, "passed")
passed = {line.rstrip("\n") for line in open(passed_file)} if os.path.exists(passed_file) else set()
with open(os.path.join(work, "clean-keys"), "w") as out:
    for line in open(os.path.join(work, "keys")):
        name = os.path.join(root, line.rstrip("\n").split(" ", 1)[1])
        if name not in todo or name in passed:
            out.write(line)
EOF
sort -k2 "$work/clean-keys" >"$work/tracked"
cmp -s "$work/tracked" "$tracked" 2>/dev/null || cp "$work/tracked" "$tracked"
{ if [ -f "$local_clean" ]; then cat "$local_clean"; fi; cut -d' ' -f1 "$work/clean-keys"; } | sort -u >"$work/clean"
mv "$work/clean" "$local_clean"
exit "$status"
