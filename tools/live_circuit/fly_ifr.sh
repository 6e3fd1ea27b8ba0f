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
source "$here/live_session.sh" "$1" "$2" :57 "$here/state_offsets.cpp"
printf '[wave]\nfile = %s\n' "$out/flight.wav" > "$out/alsoft.conf"
start_sylvair ALSOFT_DRIVERS=wave ALSOFT_CONF="$out/alsoft.conf"
python3 "$here/ifr_pilot.py" $pid "$window" "$build/sylvair" "$fields" "$out"
