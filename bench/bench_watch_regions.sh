#!/usr/bin/env bash
# Watched screen regions: what three regions of 800 x 600 watched at 5 frames a second cost a
# running orvane on a still screen, and how long a change on screen takes to reach the desktop's
# notification server.
# Under Xvfb (3840x1200, wide enough that no watch panel lies over another region) with openbox and
# a temporary home, three regions are dragged out through orvane://watch-region; the application's
# CPU is read from /proc over 20 s; then "ALERT" is typed into the first panel's text field and
# `echo ALERT` into the terminal under that region, five times, timing the Return that runs the echo
# to the notification the test's server records.
# Targets: under 10 % of one core still; change to notification under 1 s.
# Usage: bench/bench_watch_regions.sh [build folder]   (needs xvfb-run, dbus-run-session, openbox,
# xterm and xdotool)
set -euo pipefail

build=$(realpath "${1:-build}")
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ORVANE_BENCH_SESSION:-}" ]; then
    exec xvfb-run -a -s "-screen 0 3840x1200x24" dbus-run-session -- env ORVANE_BENCH_SESSION=1 "$0" "$build"
fi

binary=$build/bin/orvane
seconds=20
source "$here/tools/running_app.sh"

shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
panels() { xdotool search --onlyvisible --name '^Watched screen region$' 2>/dev/null || true; }
panel_count() { panels | grep -c . || true; }
has_panels() { [ "$(panel_count)" -ge "$1" ]; }
drag() { # <x0> <y0> <x1> <y1>
    xdotool mousemove "$1" "$2" mousedown 1
    for step in 1 2 3 4; do
        xdotool mousemove $(( $1 + ($3 - $1) * step / 4 )) $(( $2 + ($4 - $2) * step / 4 ))
    done
    xdotool mouseup 1
}
told_lines() { [ -f "$work/told" ] && grep -c . "$work/told" || echo 0; }

openbox & helpers+=($!)
wait_for 10 sh -c 'xprop -root _NET_CLIENT_LIST | grep -q "window id"'
"$build/bin/FakeNotificationServer" "$work/told" & helpers+=($!)
gdbus wait --session --timeout 10 org.freedesktop.Notifications
xterm -T "watched terminal" -fa "DejaVu Sans Mono" -fs 16 -b 24 -geometry 70x30+20+100 -e sh -c 'exec sh' & helpers+=($!)
wait_for 10 shown "watched terminal"

mkdir -p "$XDG_CONFIG_HOME/Orvane"
printf '[General]\nwatchFramesPerSecond=5\nsoundEnabled=false\nclipboardStorage=memory\ninboxPrompted=true\ncopyOfferedVersion=0\nmovePrompted=true\n' > "$XDG_CONFIG_HOME/Orvane/Orvane.conf"
"$binary" >> "$work/orvane.log" 2>&1 &
app=$!
gdbus wait --session --timeout 30 app.orvane.Orvane.SearchProvider

echo "bench_watch_regions: 3 regions of 800 x 600 at 5 frames a second; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
n=0
for x in 40 1320 2600; do
    "$binary" "orvane://watch-region"
    wait_for 10 shown "Orvane region selection"
    drag "$x" 160 $(( x + 800 )) 760
    n=$(( n + 1 ))
    wait_for 10 has_panels "$n"
done
pid=$(orvane_pid)
[ -n "$pid" ] || { echo "the application is not running"; exit 1; }
sleep 3

ticks=$(getconf CLK_TCK)
t0=$(awk '{print $14 + $15}' "/proc/$pid/stat"); s0=$(now_ms)
sleep "$seconds"
t1=$(awk '{print $14 + $15}' "/proc/$pid/stat"); s1=$(now_ms)
awk -v t=$(( t1 - t0 )) -v hz="$ticks" -v ms=$(( s1 - s0 )) \
    'BEGIN { printf "  still screen: %.1f %% of one core over %.1f s (target under 10 %%)\n", 100 * t / hz / (ms / 1000), ms / 1000 }'

# The first panel (the one beside the terminal's region): its text field, as a person clicks it.
first=""
for id in $(panels); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$X" -lt 1320 ] && first=$id && px=$X && py=$Y
done
[ -n "$first" ] || { echo "no panel beside the first region"; exit 1; }
xdotool mousemove $(( px + 80 )) $(( py + 305 )) click 1
sleep 0.3
xdotool type --delay 30 ALERT
xdotool key Return
terminal=$(xdotool search --onlyvisible --name '^watched terminal$' | head -1)

times=()
for round in 1 2 3 4 5; do
    xdotool windowfocus --sync "$terminal"
    xdotool type --delay 10 "clear"; xdotool key Return
    sleep 3 # the text gone, and the condition ready to tell again
    before=$(told_lines)
    xdotool type --delay 10 "echo ALERT"
    clock_us; start=$now_us
    xdotool key Return
    until [ "$(told_lines)" -gt "$before" ]; do
        clock_us
        [ $(( now_us - start )) -lt 10000000 ] || { echo "  round $round: no notification within 10 s"; break; }
        sleep 0.01
    done
    clock_us
    times+=($(( (now_us - start) / 1000 )))
done
printf '  change to notification: %s ms (target under 1000)\n' "${times[*]}"
echo "  load after: $(cut -d' ' -f1-3 /proc/loadavg)"
