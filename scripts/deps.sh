#!/usr/bin/env bash
# Installs the Debian 12 packages the game, the tool, the tests and the
# benchmarks need (only those that are missing). "fuzz" adds clang and its
# libFuzzer runtime for scripts/fuzz.sh.
set -euo pipefail
PKGS=(build-essential cmake ninja-build pkg-config
      libsdl2-dev libgl-dev libgl1-mesa-dri libegl-mesa0 libglx-mesa0 libpng-dev libvorbis-dev
      libgtk-3-dev fonts-ipafont-gothic libcairo2-dev libpango1.0-dev fonts-dejavu-core libespeak-ng-dev
      libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool libx11-dev libxtst-dev)
if [ "${1:-}" = fuzz ]; then
  PKGS+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
