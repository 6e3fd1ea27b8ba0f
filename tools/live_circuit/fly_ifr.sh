#!/bin/bash
# Flies the night IFR flight from KSBD to the ILS of runway 26R at Ontario in the real program
# under a virtual X display, from a first run with no preferences (tools/live_circuit/ifr_pilot.py
# at the controls), and records what the pilot hears to OUT_DIR/flight.wav through OpenAL Soft's
# wave-file driver.
#   tools/live_circuit/fly_ifr.sh BUILD_DIR OUT_DIR
# Needs Xvfb, xdotool, imagemagick and python3; run it as a user who may read the program's
# memory (root, or ptrace_scope 0).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
export DISPLAY=${DISPLAY_NUMBER:-:57}
pgrep -f "Xvfb $DISPLAY" >/dev/null || { Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 & sleep 1; }
g++ -std=c++20 -I"$here/../../src" "$here/state_offsets.cpp" -o "$out/state_offsets"
"$out/state_offsets" > "$out/offsets.txt"
config=$(mktemp -d)
printf '[wave]\nfile = %s\n' "$out/flight.wav" > "$out/alsoft.conf"
(cd "$build" && XDG_CONFIG_HOME=$config ALSOFT_DRIVERS=wave ALSOFT_CONF="$out/alsoft.conf" exec ./sylvair \
    > "$out/sylvair.log" 2>&1) &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; rm -rf "$config"' EXIT
window=
for _ in $(seq 60); do
    sleep 1
    window=$(xdotool search --pid $pid --name Sylvair 2>/dev/null | tail -1) && [ -n "$window" ] && break
done
# The program may replace its first window (the splash) with the main one: look again.
sleep 3
window=$(xdotool search --pid $pid --name Sylvair 2>/dev/null | tail -1) || true
[ -n "$window" ] || { echo "no Sylvair window within a minute" >&2; exit 1; }
python3 "$here/ifr_pilot.py" $pid "$window" "$build/sylvair" "$out/offsets.txt" "$out"
