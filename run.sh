#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Mazora (Release, in build/) and starts it.
set -euo pipefail
MAZORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$MAZORA_ROOT/tools/setup.sh"

mazora_install_missing
mazora_configure build -DCMAKE_BUILD_TYPE=Release
# Every program the README names: the window, the command-line tools and the
# Python module (PYTHONPATH=build/python /usr/bin/python3 -c "import mazora").
cmake --build "$MAZORA_ROOT/build" --target mazora mazora-train mazora-render mazora_python -j "$(mazora_jobs)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start Mazora from a desktop session." >&2
  exit 1
fi
exec "$MAZORA_ROOT/build/app/mazora" "$@"
