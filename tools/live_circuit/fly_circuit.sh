#!/bin/bash
# Flies one circuit at KSBD in the real program under a virtual X display, the way a newcomer
# meets it: no preferences, the first-run boxes answered with Enter, mouse flying switched on by
# a click in the windshield (both done by tools/live_circuit/pilot.py), then the pilot at the
# controls.
#   tools/live_circuit/fly_circuit.sh BUILD_DIR OUT_DIR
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
(cd "$build" && XDG_CONFIG_HOME=$config exec ./sylvair > "$out/sylvair.log" 2>&1) &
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
python3 "$here/pilot.py" $pid "$window" "$build/sylvair" "$out/offsets.txt" "$out"
# The whole circuit in the 3-D flight-path replay, from three camera positions.
python3 "$here/replay.py" "$window" "$out"
