# live_session.sh -- sourced by the live tools: the virtual X display, the table of the program's
# memory fields the tool reads, a private preferences folder, and start_sylvair.
#   source live_session.sh BUILD_DIR OUT_DIR DEFAULT_DISPLAY FIELDS_SOURCE.cpp
# Sets build, out, fields (the table's path) and config. start_sylvair [NAME=VALUE ...] starts the
# program in BUILD_DIR with those variables in its environment, appending its output to
# OUT_DIR/sylvair.log, and sets pid and window (its main window). On exit the program is ended
# and the preferences folder removed. DISPLAY_NUMBER chooses another display.
live_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)
export DISPLAY=${DISPLAY_NUMBER:-$3}
pgrep -f "Xvfb $DISPLAY" >/dev/null || { Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 & sleep 1; }
fields_program="$out/$(basename "$4" .cpp)"
g++ -std=c++20 -I"$live_dir/../../src" "$4" -o "$fields_program"
fields="$fields_program.txt"
"$fields_program" > "$fields"
config=$(mktemp -d)
pid=
trap 'if [ -n "$pid" ]; then kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true; fi; rm -rf "$config"' EXIT

start_sylvair() {
    (cd "$build" && exec env XDG_CONFIG_HOME="$config" "$@" ./sylvair >> "$out/sylvair.log" 2>&1) &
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
}
