#!/bin/bash
# Opens every menu, tries every command and presses every key of the keyboard tables in the real
# program under a virtual X display, checking each effect in the program's memory; then starts
# it again to try "Reset Preferences and Exit". Screenshots and report.txt go to OUT_DIR.
#   tools/live_menus/try_everything.sh BUILD_DIR OUT_DIR
#   WINDOWS_ONLY=1 tools/live_menus/try_everything.sh BUILD_DIR OUT_DIR   (the windows alone)
# Needs Xvfb, xdotool, imagemagick and python3; run it as a user who may read the program's
# memory (root, or ptrace_scope 0).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../live_circuit/live_session.sh" "$1" "$2" :58 "$here/state_fields.cpp"
# Starts the program and answers its boxes (the first run's welcome, aircraft dialog and notes;
# a later run's joystick note) with Return until the flight runs.
start() {
    start_sylvair
    PYTHONPATH="$here/../live_circuit" python3 -c "from simlive import Display, Sim, through_first_run
print('boxes answered:', through_first_run(Sim($pid, '$build/sylvair', '$fields'), Display('$window', '$out')))"
}
start
python3 "$here/try_everything.py" $pid "$window" "$build/sylvair" "$fields" "$out"
# WINDOWS_ONLY=1 tries only the settings and location windows, leaving the program running.
[ -n "${WINDOWS_ONLY:-}" ] && exit 0
prefs="$config/sylvair/Sylvair Heritage.prf"
if [ -s "$prefs" ] && ! grep -qx z "$prefs"; then echo "PASS 206 Exit wrote the preferences" | tee -a "$out/report.txt"
else echo "FAIL 206 Exit wrote no preferences" | tee -a "$out/report.txt"; fi
if tail -c 16 "$build/Sylvair.out" | grep -q "end simulation."; then echo "PASS 206 Exit ended Sylvair.out" | tee -a "$out/report.txt"
else echo "FAIL 206 Exit did not end Sylvair.out" | tee -a "$out/report.txt"; fi
# Second run: straight to the runway (after the note when no joystick is found), then Special > Reset
# Preferences and Exit: its message, then the program ends with the preferences spoiled.
start
xdotool key --window "$window" alt+f Right Right Right Right Right Down Down Return; sleep 1.5
import -window root "$out/cmd_703_message.png"
xdotool key --window "$window" Return; sleep 1.5
import -window root "$out/cmd_703_logbook.png"
xdotool key --window "$window" Return; sleep 2   # the logbook, asked for in the first run
state=$(ps -o stat= -p $pid || true)
if [[ -z "$state" || "$state" == Z* ]] && grep -qx z "$prefs"; then echo "PASS 703 Reset Preferences and Exit spoiled the preferences and ended" | tee -a "$out/report.txt"
else echo "FAIL 703 Reset Preferences and Exit" | tee -a "$out/report.txt"; fi
