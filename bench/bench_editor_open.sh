#!/usr/bin/env bash
# The editor on a 5120 × 2880 capture (a realistic screen drawn at 5K), with six saved looks whose
# tiles each show it: how long the main thread keeps a person waiting while
# `orvane://beautify-latest` opens it inside its look, while Copy
# (Ctrl+Shift+C) puts the beautified picture on the clipboard and while Save (Ctrl+S) writes it and
# hangs it in the capture's place; with the time each took. Stalls are the longest round trip of
# the intent GetLatestCapture asked every 20 ms (target: under 50 ms). Each run has its own
# temporary HOME and XDG folders; the runs share a display, window manager and session bus. The
# canvas's frame times during a drag are timed by bench_editor_canvas.
#   bench/bench_editor_open.sh [build folder] [runs] [width height]   (needs xvfb-run,
#   dbus-run-session, openbox, xdotool, xclip, sqlite3 and ImageMagick's import)
# At the editor's bound (16000 16000) it also gives the application's peak resident size.
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-3}
width=${3:-5120}
height=${4:-2880}
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${ORVANE_BENCH_SESSION:-}" ]; then
    cmake --build "$build" --target orvane_bench_round_trips orvane_bench_screenshots >/dev/null
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" dbus-run-session -- env ORVANE_BENCH_SESSION=1 "$0" "$build" "$runs" "$width" "$height"
fi

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
sleep 1

binary=$build/bin/orvane
pictures=$(mktemp -d)
"$build/bin/orvane_bench_screenshots" "$pictures" 1 "$width" "$height"
big="$pictures/Screenshot 1.png"
base64 -d > "$pictures/warm.png" <<'PNG'
iVBORw0KGgoAAAANSUhEUgAAABAAAAAKCAIAAAAy3EnLAAAAFElEQVR4nGNQaDhAEmIY1TA0NQAANjjcARpF7JgAAAAASUVORK5CYII=
PNG
trap 'kill $wm 2>/dev/null || true; rm -rf "$pictures"' EXIT

editor_windows() { xdotool search --onlyvisible --name '^Big\.png$' 2>/dev/null || true; }
has_editor() { [ -n "$(editor_windows)" ]; }
hangs() { [ "$(row_for "$1")" = 1 ]; }
# A window has painted what it shows once two grabs 300 ms apart agree.
settled() {
    local before after
    before=$(import -window "$1" -depth 8 rgb:- 2>/dev/null | md5sum)
    sleep 0.3
    after=$(import -window "$1" -depth 8 rgb:- 2>/dev/null | md5sum)
    [ "$before" = "$after" ]
}
offers_png() { xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx 'image/png'; }
keys() { xdotool windowactivate --sync "$1" key --clearmodifiers "$2"; }
# Starts the round trips for at most 120 s; `stalls <seconds>` lets them run that much longer
# (work the step set off may follow it), stops them and puts the longest in $stall.
trips() { "$build/bin/orvane_bench_round_trips" 120 > "$work/trips" & trips_pid=$!; sleep 0.2; }
stalls() {
    sleep "$1"
    kill -TERM "$trips_pid"
    wait "$trips_pid" || true
    stall=$(sed 's/^longest //; s/ ms,.*//' "$work/trips")
    grep -q ' 0 answered' "$work/trips" && { echo "no intent was answered: $(cat "$work/trips")" >&2; exit 1; }
    return 0
}
# The application of the run before still owns the bus name while it quits.
name_free() { [ "$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner app.orvane.Orvane)" = "(false,)" ]; }

one_run() ( # prints: open ms, open stall, copy ms, copy stall, save ms, save stall, peak resident MB
    source "$here/tools/running_app.sh"
    mkdir -p "$XDG_CONFIG_HOME/Orvane"
    printf '[General]\nclipboardStorage=memory\ninboxPrompted=true\ncopyOfferedVersion=0\nmovePrompted=true\ntextRecognitionEnabled=false\n' \
        > "$XDG_CONFIG_HOME/Orvane/Orvane.conf"
    # Six saved looks, each a tile of the studio's row with its own picture of the capture.
    looks=""
    for i in 1 2 3 4 5 6; do
        looks="$looks${looks:+,}{\\\"id\\\":\\\"1000000$i-0000-4000-8000-000000000000\\\",\\\"name\\\":\\\"Look $i\\\",\\\"padding\\\":$(( 4 + 2 * i ))}"
    done
    echo "brandPresetsJSON=\"[$looks]\"" >> "$XDG_CONFIG_HOME/Orvane/Orvane.conf"
    wait_for 30 name_free
    "$binary" >> "$work/orvane.log" 2>&1 &
    app=$!
    gdbus wait --session --timeout 30 app.orvane.Orvane.SearchProvider
    wait_until_hanging "$pictures/warm.png"
    cp "$big" "$shots/aside.png" && mv "$shots/aside.png" "$shots/Big.png"
    wait_for 120 hangs "$shots/Big.png"
    sleep 2

    trips
    start=$(now_ms)
    "$binary" orvane://beautify-latest
    wait_for 60 has_editor
    window=$(editor_windows | head -1)
    wait_for 60 settled "$window"
    opened=$(( $(now_ms) - start ))
    stalls 3
    open_stall=$stall

    trips
    start=$(now_ms)
    keys "$window" ctrl+shift+c
    wait_for 60 offers_png
    copied=$(( $(now_ms) - start ))
    stalls 1
    copy_stall=$stall

    trips
    start=$(now_ms)
    keys "$window" ctrl+s
    wait_for 60 hangs "$shots/Big (edited).png"
    saved=$(( $(now_ms) - start ))
    stalls 1
    save_stall=$stall
    peak=$(( $(awk '/^VmHWM/ {print $2}' /proc/$app/status) / 1024 ))
    echo "$opened $open_stall $copied $copy_stall $saved $save_stall $peak"
)

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
names=(open "open stall" copy "copy stall" save "save stall" "peak resident")
declare -a figures
echo "bench_editor_open: $(cut -d' ' -f1-3 /proc/loadavg) load before (other work on this machine counts)"
for run in $(seq "$runs"); do
    read -r -a row < <(one_run)
    [ "${#row[@]}" = 7 ] || { echo "run $run failed: ${row[*]:-}"; exit 1; }
    echo "  run $run: opened in ${row[0]} ms (longest stall ${row[1]} ms), copied in ${row[2]} ms" \
        "(${row[3]} ms), saved in ${row[4]} ms (${row[5]} ms), peak resident ${row[6]} MB"
    for i in "${!row[@]}"; do figures[$i]="${figures[$i]:-} ${row[$i]}"; done
done
line="bench_editor_open: $width × $height capture in its look, medians:"
for i in "${!names[@]}"; do
    unit=ms; [ "$i" = 6 ] && unit=MB
    line="$line ${names[$i]} $(median ${figures[$i]}) $unit;"
done
echo "$line (stall target: under 50 ms)"
echo "bench_editor_open: load after: $(cut -d' ' -f1-3 /proc/loadavg)"
