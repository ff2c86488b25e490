#!/usr/bin/env bash
# A day of use, shortened: a running orvane hangs a realistic screenshot every few hundred
# milliseconds and a copied text three times as often, well past what its strip holds (capacity
# 12), while the strip is shown and breathes. It prints the resident memory once the strip is full
# and after every hundred captures beyond it, the growth per capture from there on, and the main
# thread's stalls over the run (the longest round trip of GetLatestCapture, asked every 20 ms).
# Target: flat memory once the strip is full (under 4 KB a capture), no strip frame over 50 ms.
# Under Xvfb with a temporary home; the load average goes beside the figures.
# Usage: bench/bench_memory_soak.sh [build folder]   (needs xvfb-run, dbus-run-session, sqlite3 and
# xclip; ORVANE_BENCH_CAPTURES sets the captures, 300 by default; ORVANE_BENCH_PACE the seconds
# between two, 0.3 by default; ORVANE_BENCH_WRAP a program to run orvane under, heaptrack say)
set -euo pipefail

build=$(realpath "${1:-build}")
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ORVANE_BENCH_SESSION:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- env ORVANE_BENCH_SESSION=1 "$0" "$build"
fi
binary=$build/bin/orvane
captures=${ORVANE_BENCH_CAPTURES:-300}
pace=${ORVANE_BENCH_PACE:-0.3}
capacity=12
source "$here/tools/running_app.sh"

"$build/bin/orvane_bench_screenshots" "$work/prepared" 20
mkdir -p "$XDG_CONFIG_HOME/Orvane"
printf '[General]\ncapacity=%s\nclipboardStorage=memory\ninboxPrompted=true\ncopyOfferedVersion=0\nmovePrompted=true\n' \
    "$capacity" > "$XDG_CONFIG_HOME/Orvane/Orvane.conf"

# Every frame the strip draws is logged with the time it took.
export QT_LOGGING_RULES="orvane.frames.debug=true"
if [ -n "${ORVANE_BENCH_WRAP:-}" ]; then
    # The application itself under the wrapper, not the launcher that becomes it.
    $ORVANE_BENCH_WRAP "${binary%/orvane}/orvane-app" > "$work/orvane.log" 2>&1 &
else
    "$binary" > "$work/orvane.log" 2>&1 &
fi
app=$!
gdbus wait --session --timeout 60 app.orvane.Orvane.SearchProvider
wait_until_hanging "$(ls "$work/prepared"/*.png | head -1)"
pid=$(orvane_pid)
"$binary" "orvane://show"

resident_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
# The resident memory's parts: the process's own (heap, stacks) and pages of mapped files (the
# database, the libraries), which the kernel takes back when it needs them.
resident_parts() { awk '/^RssAnon:/ { a = $2 } /^RssFile:/ { f = $2 } END { printf "own %d MiB, files %d MiB", a / 1024, f / 1024 }' "/proc/$pid/status"; }
mapfile -t pictures < <(ls "$work/prepared"/*.png)
hang() { # <index>
    local file="$shots/Screenshot $1.png"
    cp "${pictures[$(( $1 % ${#pictures[@]} ))]}" "$file"
    for _ in $(seq 1 200); do
        hang_count "$file"
        [ "$reply" = 1 ] && return 0
        sleep 0.05
    done
    echo "capture $1 never hung"
    exit 1
}
copy_text() { # <index>
    printf 'Copied line %s: the quarterly figures for %s, as sent\n' "$1" "$RANDOM" | xclip -selection clipboard
}

echo "bench_memory_soak: $captures captures, one every $pace s, capacity $capacity; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bin/orvane_bench_round_trips" 36000 > "$work/trips" &
helpers+=($!)
full=""
for i in $(seq 1 "$captures"); do
    hang "$i"
    for t in 1 2 3; do copy_text "$i.$t"; sleep "$(awk -v p="$pace" 'BEGIN { print p / 3 }')"; done
    if [ "$i" = "$(( capacity * 2 ))" ]; then
        # Full, and its first pictures made: from here on every capture sends one to the basket.
        sleep 2
        full=$(resident_kib)
        echo "  strip full ($i captures): $(( full / 1024 )) MiB ($(resident_parts))"
    elif [ -n "$full" ] && [ $(( (i - capacity * 2) % 100 )) = 0 ]; then
        echo "  after $i captures: $(( $(resident_kib) / 1024 )) MiB ($(resident_parts))"
    fi
done
sleep 5
last=$(resident_kib)
beyond=$(( captures - capacity * 2 ))
kill -INT "${helpers[-1]}"; wait "${helpers[-1]}" 2>/dev/null || true
unset 'helpers[-1]'
echo "  at the end, 5 s later: $(( last / 1024 )) MiB; growth once full: $(( (last - full) / beyond )) KiB a capture over $beyond"
echo "  main thread: $(cat "$work/trips")"
frame_times() { grep 'strip frame' "$work/orvane.log" | sed 's/.*frame \([0-9.]*\) ms.*/\1/' | sort -n; }
frames=$(frame_times | wc -l)
echo "  strip frames: $frames, median $(frame_times | sed -n "$(( (frames + 1) / 2 ))p") ms," \
     "slowest $(frame_times | tail -3 | tr '\n' ' ')ms, $(frame_times | awk '$1 > 50' | wc -l) over 50 ms"
echo "  lanterns stored: $(sqlite3 -readonly "$database" 'SELECT count(*) FROM lantern')"
echo "  (target: under 4 KiB a capture once full, no round trip over 50 ms)"
echo "  load after: $(cut -d' ' -f1-3 /proc/loadavg)"
[ -z "${ORVANE_BENCH_KEEP_LOG:-}" ] || cp "$work/orvane.log" "$ORVANE_BENCH_KEEP_LOG"
if [ -n "${ORVANE_BENCH_WRAP:-}" ]; then
    kill -TERM "$pid" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=""
fi
