#!/bin/bash
# Flies one circuit at KSBD in the real program under a virtual X display, the way a newcomer
# meets it: no preferences, the first-run boxes answered with Enter, mouse flying switched on by
# a click in the windshield, then tools/live_circuit/pilot.py at the controls.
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
trap 'kill $pid 2>/dev/null || true; rm -rf "$config"' EXIT
sleep 4
window=$(xdotool search --pid $pid --name Sylvair | tail -1)
# Welcome, the aircraft dialog (the trainer offered first), the desktop-panel and joystick notes.
for _ in 1 2 3 4; do xdotool key --window "$window" Return; sleep 1.5; done
import -window root "$out/0_on_the_runway.png"
xdotool mousemove 512 233 click 1   # the windshield centre: the mouse now flies the aircraft
sleep 0.5
pgrep -x sylvair | grep -qx $pid
python3 "$here/pilot.py" $pid "$window" "$build/sylvair" "$out/offsets.txt" "$out"
