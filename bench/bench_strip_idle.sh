#!/usr/bin/env bash
# The strip at rest: what a running orvane with 25 lanterns costs while nothing is asked of it.
# Under Xvfb (1920x1080) with a temporary home, it measures the application's CPU and the frames
# drawn with the strip hidden, shown, and shown in Low Power (nothing moves), its resident memory
# (beside copyq's, when copyq is installed and runs), and the frame times the strip's frame clock
# reports for the drop from under the menu bar. A shown strip is measured over its first 10 s and
# again over 30 s from 15 s on, when the breeze has come (every 8 to 16 s it sways the lanterns
# for a few seconds). The 25 lanterns, hung in a burst, stack in clusters, and the one that
# breathes stands behind a cluster's top; a strip of one lantern, which breathes in view, is
# measured with the breeze and under Reduce Motion (breathing alone).
# Targets: hidden and Low Power under 0.5 % of one core and no frame, breathing under 3 %, drop
# frames p95 under 8 ms, the first frame of a drop after 12 new captures under 33 ms.
# ORVANE_BENCH_SCALE=2 measures the strip at two device pixels a point; ORVANE_BENCH_ONLY=breathing
# measures only the strip of one lantern.
# Usage: bench/bench_strip_idle.sh [build folder]   (needs xvfb-run, dbus-run-session and sqlite3)
set -euo pipefail

build=$(realpath "${1:-build}")
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ORVANE_BENCH_SESSION:-}" ]; then
    # A display and a session bus of its own, so the figures never depend on the desktop around it.
    scale=${ORVANE_BENCH_SCALE:-1}
    exec xvfb-run -a -s "-screen 0 $(( 1920 * scale ))x$(( 1080 * scale ))x24" dbus-run-session -- \
        env ORVANE_BENCH_SESSION=1 QT_SCALE_FACTOR="$scale" "$0" "$build"
fi

binary=$build/bin/orvane
lanterns=25
seconds=10
source "$here/tools/running_app.sh"

# Low Power comes from power-profiles-daemon on the system bus: a bus of our own, on which a
# stand-in answers with the profile each run asks for.
dbus-daemon --config-file="$here/../tests/e2e/bus-without-services.conf" --nofork --print-address=3 \
    3>"$work/system-bus" &
helpers+=($!)
until [ -s "$work/system-bus" ]; do sleep 0.05; done
export DBUS_SYSTEM_BUS_ADDRESS=$(head -1 "$work/system-bus")

mkdir -p "$XDG_CONFIG_HOME/Orvane"
capacity() { printf '[General]\ncapacity=%s\nclipboardStorage=memory\n' "$1" > "$XDG_CONFIG_HOME/Orvane/Orvane.conf"; }
capacity "$lanterns"
base64 -d > "$work/shot.png" <<'PNG'
iVBORw0KGgoAAAANSUhEUgAAABAAAAAKCAIAAAAy3EnLAAAAFElEQVR4nGNQaDhAEmIY1TA0NQAANjjcARpF7JgAAAAASUVORK5CYII=
PNG

# Every frame the strip draws is logged with the time it took, from the frame clock's start.
export QT_LOGGING_RULES="orvane.frames.debug=true"
start_app() { # <profile>
    "$build/bin/orvane_bench_power_profile" "$1" &
    helpers+=($!)
    gdbus wait --system --timeout 10 org.freedesktop.UPower.PowerProfiles
    "$binary" >> "$work/orvane.log" 2>&1 &
    app=$!
    gdbus wait --session --timeout 30 app.orvane.Orvane.SearchProvider
}
stop_app() {
    kill -TERM "$app" && wait "$app" || true
    app=""
    kill "${helpers[-1]}" && wait "${helpers[-1]}" 2>/dev/null || true
    unset 'helpers[-1]'
}
tell() { "$binary" "orvane://$1"; }
hangs() { [ "$(row_for "$1")" = 1 ]; }
panel_shown() {
    local id
    id=$(xdotool search --name '^Orvane strip$' 2>/dev/null | head -1)
    [ -n "$id" ] && xwininfo -id "$id" | grep -q 'IsViewable'
}
panel_hidden() { ! panel_shown; }
frames() { grep -c 'strip frame' "$work/orvane.log" || true; }
# The strip draws no frame for a whole second: whatever moved has come to rest.
at_rest() {
    local before
    before=$(frames)
    sleep 1
    [ "$(frames)" = "$before" ]
}
# CPU of the application over the measuring time, in per cent of one core, and the frames drawn.
measure() { # <label>
    local ticks=$(getconf CLK_TCK) t0 t1 s0 s1 f0 f1
    f0=$(frames); t0=$(awk '{print $14 + $15}' "/proc/$app/stat"); s0=$(now_ms)
    sleep "$seconds"
    f1=$(frames); t1=$(awk '{print $14 + $15}' "/proc/$app/stat"); s1=$(now_ms)
    awk -v label="$1" -v t="$(( t1 - t0 ))" -v hz="$ticks" -v ms="$(( s1 - s0 ))" -v f="$(( f1 - f0 ))" \
        'BEGIN { printf "  %-42s CPU %5.2f %% of one core, %d frames drawn\n", label, 100 * t / hz / (ms / 1000), f }'
}

# A shown strip over its first seconds, then from 15 s after the show on, for three times as long.
measure_shown() { # <label>
    local shown
    shown=$(now_ms)
    sleep 2 # past the drop
    measure "$1, 2-12 s"
    local rest=$(( 15000 - ($(now_ms) - shown) ))
    [ "$rest" -le 0 ] || sleep "$(( rest / 1000 )).$(printf '%03d' $(( rest % 1000 )))"
    seconds=$(( 3 * seconds )) measure "$1, 15-45 s"
}

echo "bench_strip_idle: $lanterns lanterns, scale ${QT_SCALE_FACTOR}, ${seconds} s each; load before: $(cut -d' ' -f1-3 /proc/loadavg)"

drops=()
if [ "${ORVANE_BENCH_ONLY:-}" != breathing ]; then
# First run: power as usual. The lanterns hang one by one; the oldest, at capacity, breathes.
start_app balanced
wait_until_hanging "$work/shot.png"
for i in $(seq 2 "$lanterns"); do
    cp "$work/shot.png" "$shots/Screenshot $i.png"
    wait_for 10 hangs "$shots/Screenshot $i.png"
done
if panel_shown; then tell hide; fi
wait_for 10 panel_hidden
measure "strip hidden"
tell show
wait_for 10 panel_shown
measure_shown "strip shown"
rss=$(awk '/^VmRSS/ {print $2}' "/proc/$app/status")
stop_app

# Second run: Low Power from the start, so nothing breathes; the drop is the only motion. The
# first drop of a run draws everything for the first time; the second finds it drawn.
drop_frames() { # <frames logged before the show>: the frame times since, sorted
    grep 'strip frame' "$work/orvane.log" | tail -n +"$(( $1 + 1 ))" | sed 's/.*frame \([0-9.]*\) ms.*/\1/' | sort -n
}
drop() { # <label>: shows the hidden strip, waits for it to come to rest and prints its frame times
    local before times count
    before=$(frames)
    tell show
    wait_for 10 panel_shown
    wait_for 20 at_rest
    times=$(drop_frames "$before")
    count=$(echo "$times" | grep -c . || true)
    pick() { echo "$times" | sed -n "$(( ($1 * count + 99) / 100 ))p"; }
    drops+=("$(printf '  %-42s %d frames, median %s ms, p95 %s ms, slowest %s ms' "$1" "$count" "$(pick 50)" \
        "$(pick 95)" "$(echo "$times" | tail -1)")")
}
start_app power-saver
wait_for 10 at_rest
measure "strip hidden, Low Power"
drop "drop, first of the run"
measure_shown "strip shown, Low Power"
tell hide
wait_for 10 panel_hidden
drop "drop, again"
# Twelve new captures (realistic 1920x1080 screenshots) hang while the strip is up; the first
# drop after them shows their cards for the first time.
tell hide
wait_for 10 panel_hidden
"$build/bin/orvane_bench_screenshots" "$work/new" 12
for i in $(seq 1 12); do
    cp "$(ls "$work/new"/*.png | sed -n "${i}p")" "$shots/New $i.png"
    wait_for 10 hangs "$shots/New $i.png"
done
wait_for 20 at_rest
sleep 2 # their thumbnails are made on workers after they hang
before=$(frames)
drop "drop after 12 new captures"
first_new=$(grep 'strip frame' "$work/orvane.log" | sed -n "$(( before + 1 ))p" | sed 's/.*frame \([0-9.]*\) ms.*/\1/')
drops+=("$(printf '  %-42s %s ms' "first frame of that drop" "$first_new")")
stop_app
fi

# Last, a strip of one lantern, which breathes in view: with the breeze, then under Reduce Motion,
# which keeps the breeze away and leaves the breathing. A world of its own: a new data folder, and
# the database's reader opened anew on it.
breathing_alone() { # <label>
    start_app balanced
    wait_until_hanging "$work/shot.png"
    if panel_shown; then tell hide; fi
    wait_for 10 panel_hidden
    tell show
    wait_for 10 panel_shown
    measure_shown "$1"
    stop_app
}
if [ -n "${DB_PID:-}" ]; then kill "$DB_PID" 2>/dev/null && wait "$DB_PID" 2>/dev/null || true; fi
unset DB_PID
rm -rf "$XDG_DATA_HOME/Orvane"
capacity 1
breathing_alone "one lantern breathing in view"
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings"
printf '[org/gnome/desktop/interface]\nenable-animations=false\n' > "$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
GSETTINGS_BACKEND=keyfile breathing_alone "one lantern breathing, Reduce Motion"

[ -z "${rss:-}" ] || echo "  resident memory: $(( rss / 1024 )) MiB"
if command -v copyq >/dev/null; then
    # Installed but not running is no failure: the figure says so and the drop figures follow.
    copyq_rss=$(pgrep -x copyq | head -1 | xargs -r -I{} awk '/^VmRSS/ {print $2}' /proc/{}/status || true)
    echo "  copyq idle: ${copyq_rss:+$(( copyq_rss / 1024 )) MiB}${copyq_rss:-installed but not running}"
else
    echo "  copyq idle: not installed"
fi
printf '%s\n' "${drops[@]}"
echo "  (targets: hidden and Low Power under 0.5 % and no frame, breathing under 3 %; drop p95 under 8 ms a frame, first frame after new captures under 33 ms)"
echo "  load after: $(cut -d' ' -f1-3 /proc/loadavg)"
