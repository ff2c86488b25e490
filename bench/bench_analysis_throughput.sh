#!/usr/bin/env bash
# Analysis throughput of the running application: drops 100 realistic 1920x1080 screenshots at
# once into the watched screenshot folder of an `orvane` started under Xvfb with a temporary home,
# and reports the time until every one has its row in `analysis`, the application's peak memory,
# and how long small captures dropped one by one while the analysis works take to hang (from the
# file's close to its committed lantern row). The load average before and after and the processor
# time the application spent on the burst go beside them: on a busy machine the wall time says
# little alone.
# Usage: bench/bench_analysis_throughput.sh [build folder]   (needs xvfb-run and sqlite3;
# ORVANE_BENCH_SHOTS changes the number of screenshots)
set -euo pipefail

build=$(realpath "${1:-build}")
binary="$build/bin/orvane"
count=${ORVANE_BENCH_SHOTS:-100}
probes=10
source "$(dirname "$0")/tools/running_app.sh"

"$build/bin/orvane_bench_screenshots" "$work/prepared" "$count"
# A small PNG for the warm-up and the hang probes.
base64 -d > "$work/small.png" <<'PNG'
iVBORw0KGgoAAAANSUhEUgAAABAAAAAKCAIAAAAy3EnLAAAAFElEQVR4nGNQaDhAEmIY1TA0NQAANjjcARpF7JgAAAAASUVORK5CYII=
PNG

xvfb-run -a "$binary" > "$work/orvane.log" 2>&1 &
app=$!

query() { sqlite3 -readonly "$database" "$1" 2>/dev/null || echo 0; }
analysed() {
    query "SELECT count(*) FROM analysis a JOIN lantern l ON l.id = a.lantern_id
           WHERE l.file_path LIKE '$shots/Screenshot %';"
}

# User and system time of the process so far, in ms.
cpu_ms() { awk -v tick="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); print int(($12 + $13) * 1000 / tick) }' "/proc/$1/stat"; }

wait_until_hanging "$work/small.png"
pid=$(orvane_pid)

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
cpu_before=$(cpu_ms "$pid")
started=$(now_ms)
cp "$work/prepared/"*.png "$shots/"

# While the analysis works, a small capture every second must still hang at once.
times=()
for i in $(seq 1 "$probes"); do
    sleep 1
    hang_and_time "$work/small.png" "$shots/probe $i.png" || { echo "probe $i never hung"; exit 1; }
    times+=("$took")
done

deadline=$(( started + 1800000 ))
until [ "$(analysed)" -ge "$count" ]; do
    [ "$(now_ms)" -lt "$deadline" ] || { echo "only $(analysed) of $count analysed"; exit 1; }
    sleep 0.5
done
seconds=$(( ($(now_ms) - started) / 1000 ))
cpu_seconds=$(( ($(cpu_ms "$pid") - cpu_before) / 1000 ))
peak=$(awk '/^VmHWM:/ { print int($2 / 1024) }' "/proc/$pid/status")
with_text=$(query "SELECT count(*) FROM analysis a JOIN lantern l ON l.id = a.lantern_id
                    WHERE l.file_path LIKE '$shots/Screenshot %' AND length(a.text) > 0;")

sorted=$(printf '%s\n' "${times[@]}" | sort -n)
median=$(echo "$sorted" | sed -n "$(( (probes + 1) / 2 ))p")
slowest=$(echo "$sorted" | tail -1)
echo "bench_analysis_throughput: $count screenshots analysed in ${seconds} s, peak memory ${peak} MiB," \
     "$with_text with text read; captures hung meanwhile: median ${median} ms, slowest ${slowest} ms;" \
     "processor time ${cpu_seconds} s; load ${load_before} before, $(cut -d' ' -f1-3 /proc/loadavg) after"
