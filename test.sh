#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
# ./test.sh             Release build in build/
# ./test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer build in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")"

build=build
opts=(-DCMAKE_BUILD_TYPE=Release)
if [ "${1:-}" = "--sanitize" ]; then
  build=build-sanitize
  opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSYLVAIR_SANITIZE=ON)
fi

mkdir -p "$build"
scripts/setup.sh "$build" "${opts[@]}"
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
ctest --output-on-failure -j "$(nproc)"
