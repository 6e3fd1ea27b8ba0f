#!/usr/bin/env bash
# Shared set-up of sylvair.sh and test.sh: installs missing Debian packages, configures
# and builds. Usage: scripts/setup.sh BUILD_DIR [cmake options...]
set -euo pipefail

packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core
          libopenal-dev libespeak-ng-dev espeak-ng libpng-dev libgtest-dev libbenchmark-dev
          xvfb xauth)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

build="$1"
shift
cmake -S "$(dirname "$0")/.." -B "$build" "$@" > "$build.configure.log" 2>&1 || {
  cat "$build.configure.log"
  exit 1
}
cmake --build "$build" -j "$(nproc)"
