#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file git tracks follows .clang-format; exits non-zero
# and lists the files that do not. With --fix, rewrites them instead.
#
#   tools/format.sh [--fix]
set -euo pipefail
MAZORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$MAZORA_ROOT"
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc 2>/dev/null || echo 2)" -n 16 clang-format -i
  exit 0
fi
# clang-format --dry-run -Werror names every file that differs.
findings="$(mktemp)"
trap 'rm -f "$findings"' EXIT
if ! printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc 2>/dev/null || echo 2)" -n 16 \
    clang-format --dry-run -Werror 2>"$findings"; then
  grep -oE '^[^:]+\.(cpp|h)' "$findings" | sort -u | sed 's/^/format: differs from .clang-format: /' >&2
  echo "format: run tools/format.sh --fix" >&2
  exit 1
fi
echo "format: ${#files[@]} files follow .clang-format"
