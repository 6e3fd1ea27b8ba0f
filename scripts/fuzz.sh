#!/usr/bin/env bash
# Fuzzes every reader of outside data with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer (float-to-int overflow included), in build-fuzz/.
# scripts/fuzz.sh [SECONDS per reader, default 60] [READER ...]
# Readers: aircraft airfoil flap airports navaids terrain prefs bitmap.  New inputs collect in
# build-fuzz/corpus/READER; a finding is written to build-fuzz/findings/ and ends the run.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

seconds="${1:-60}"
shift || true
readers=("$@")
[ ${#readers[@]} -eq 0 ] && readers=(aircraft airfoil flap airports navaids terrain prefs bitmap)

build=build-fuzz
mkdir -p "$build/findings"
scripts/setup.sh "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSYLVAIR_FUZZ=ON
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for r in "${readers[@]}"; do
  mkdir -p "$build/corpus/$r"
  seeds=(tests/fuzz/repro/"$r")
  echo "== $r: $seconds s"
  "$build/tests/fuzz/fuzz_$r" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix="$build/findings/$r-" "$build/corpus/$r" "${seeds[@]}" 2>"$build/fuzz_$r.log" ||
    { tail -40 "$build/fuzz_$r.log"; exit 1; }
  tail -2 "$build/fuzz_$r.log"
done
