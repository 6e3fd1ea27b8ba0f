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
source "$here/live_session.sh" "$1" "$2" :57 "$here/state_offsets.cpp"
start_sylvair
python3 "$here/pilot.py" $pid "$window" "$build/sylvair" "$fields" "$out"
# The whole circuit in the 3-D flight-path replay, from three camera positions.
python3 "$here/replay.py" "$window" "$out"
