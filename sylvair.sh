#!/usr/bin/env bash
# Installs what is missing, builds, generates the data and starts the simulator.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p build
scripts/setup.sh build -DCMAKE_BUILD_TYPE=Release
exec build/sylvair "$@"
