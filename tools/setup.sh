# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh, test.sh and bench.sh: installs the Debian packages that
# are missing (nothing when all are there) and configures a build folder.
# Source it; it defines functions only.

MAZORA_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  nlohmann-json3-dev libpng-dev
  clang libclang-rt-14-dev clang-tidy clang-format lld
  desktop-file-utils appstream dpkg-dev file libxml2-utils shared-mime-info groff-base
  mandoc lintian xdg-utils libglib2.0-bin
  zsh
  python3 pybind11-dev python3-dev python3-numpy python3-pytest python3-nbconvert python3-ipykernel
  python3-matplotlib python3-distributed
)

mazora_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

mazora_install_missing() {
  local missing=()
  local p
  for p in "${MAZORA_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    mazora_as_root apt-get update -qq
    mazora_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# mazora_configure DIR [cmake options...]
mazora_configure() {
  local dir="$1"; shift
  cmake -S "$MAZORA_ROOT" -B "$MAZORA_ROOT/$dir" -G Ninja "$@" >/dev/null
}

mazora_jobs() {
  nproc 2>/dev/null || echo 2
}
