#!/usr/bin/env bash
# Capture latency of the running application: copies 50 screenshots, one after another, into the
# watched screenshot folder of an `orvane` started under Xvfb with a temporary home, and reports
# the median and slowest time from each file's close to its committed row in orvane.sqlite.
# Usage: bench/bench_hub_latency.sh [build folder]   (needs xvfb-run and sqlite3)
set -euo pipefail

binary=$(realpath "${1:-build}/bin/orvane")
count=50
source "$(dirname "$0")/tools/running_app.sh"

# A small PNG, written once and copied for every capture.
base64 -d > "$work/shot.png" <<'PNG'
iVBORw0KGgoAAAANSUhEUgAAABAAAAAKCAIAAAAy3EnLAAAAFElEQVR4nGNQaDhAEmIY1TA0NQAANjjcARpF7JgAAAAASUVORK5CYII=
PNG

xvfb-run -a "$binary" > "$work/orvane.log" 2>&1 &
app=$!

# The application is ready once its database exists and a first capture hangs.
wait_until_hanging "$work/shot.png"

# Polled through the one connection the whole run shares, on a clock read without a process: the
# figure is the application's, not the cost of asking.
times=()
for i in $(seq 1 "$count"); do
    hang_and_time "$work/shot.png" "$shots/Screenshot $i.png" || { echo "capture $i never hung"; exit 1; }
    times+=("$took")
done

sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(echo "$sorted" | sed -n "$(( (count + 1) / 2 ))p")
slowest=$(echo "$sorted" | tail -1)
echo "bench_hub_latency: $count screenshots, median ${median} ms, slowest ${slowest} ms (target: median under 300 ms);" \
    "load $(cut -d' ' -f1-3 /proc/loadavg)"
