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
build=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
export DISPLAY=${DISPLAY_NUMBER:-:58}
pgrep -f "Xvfb $DISPLAY" >/dev/null || { Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 & sleep 1; }
g++ -std=c++20 -I"$here/../../src" "$here/state_fields.cpp" -o "$out/state_fields"
"$out/state_fields" > "$out/fields.txt"
config=$(mktemp -d)
# Starts the program and answers its boxes (the first run's welcome, aircraft dialog and notes;
# a later run's joystick note) with Return until the flight runs.
start() {
    (cd "$build" && XDG_CONFIG_HOME=$config exec ./sylvair >> "$out/sylvair.log" 2>&1) &
    pid=$!
    window=
    for _ in $(seq 60); do
        sleep 1
        window=$(xdotool search --pid $pid --name Sylvair 2>/dev/null | tail -1) && [ -n "$window" ] && break
    done
    # The program may replace its first window (the splash) with the main one: look again.
    sleep 3
    window=$(xdotool search --pid $pid --name Sylvair 2>/dev/null | tail -1) || true
    [ -n "$window" ] || { echo "no Sylvair window within a minute" >&2; exit 1; }
    PYTHONPATH="$here/../live_circuit" python3 -c "from simlive import Display, Sim, through_first_run
print('boxes answered:', through_first_run(Sim($pid, '$build/sylvair', '$out/fields.txt'), Display('$window', '$out')))"
}
trap 'kill $pid 2>/dev/null || true; rm -rf "$config"' EXIT
start
python3 "$here/try_everything.py" $pid "$window" "$build/sylvair" "$out/fields.txt" "$out"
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
