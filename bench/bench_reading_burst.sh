#!/usr/bin/env bash
# Reading a burst: copies a folder of screenshots at once into the watched folder of an `orvane`
# started under Xvfb with a temporary home, and reports the peak of the resident memory of the
# application and its reader processes together (sampled every 100 ms) and of the application alone,
# the seconds until every screenshot is searchable (has its row in `analysis`), and what the readers
# still hold a few seconds after (ORVANE_BENCH_IDLE_SECONDS, 5). Then `tesseract` reads the same files with
# as many processes at once as there were readers, and its seconds and peak go beside ours: reading
# is to cost no more time than the bare engine with the same number of processes, and the app with
# its readers at most 300 MiB. The load average goes with the figures.
# Usage: bench/bench_reading_burst.sh [build folder] [folder of PNG screenshots]   (needs xvfb-run,
# sqlite3 and tesseract; without a folder, 100 drawn screenshots of orvane_bench_screenshots are
# read; ORVANE_BENCH_SHOTS changes their number. Each tesseract runs on one thread: on a loaded
# machine its own threads made it slower, not faster; ORVANE_BENCH_TESSERACT_THREADS gives it more,
# ORVANE_BENCH_TESSERACT_NICE another niceness than the readers' +5, ORVANE_BENCH_TESSERACT_PROCESSES
# another number of them at once (as many as the readers' text engines, say), and ORVANE_BENCH_NO_TESSERACT=1
# leaves it out, to compare two builds in turns)
set -euo pipefail

build=$(realpath "${1:-build}")
binary="$build/bin/orvane"
source "$(dirname "$0")/tools/running_app.sh"

if [ -n "${2:-}" ]; then
    mkdir -p "$work/prepared"
    cp "$2"/*.png "$work/prepared/"
else
    "$build/bin/orvane_bench_screenshots" "$work/prepared" "${ORVANE_BENCH_SHOTS:-100}"
fi
# Named as a screenshot tool names them, so the folder source takes them for captures.
index=0
for file in "$work/prepared"/*.png; do
    index=$(( index + 1 ))
    [ "$(basename "$file")" = "Screenshot $index.png" ] || mv "$file" "$work/prepared/Screenshot $index.png"
done
count=$index
base64 -d > "$work/small.png" <<'PNG'
iVBORw0KGgoAAAANSUhEUgAAABAAAAAKCAIAAAAy3EnLAAAAFElEQVR4nGNQaDhAEmIY1TA0NQAANjjcARpF7JgAAAAASUVORK5CYII=
PNG

xvfb-run -a "$binary" > "$work/orvane.log" 2>&1 &
app=$!
wait_until_hanging "$work/small.png"
pid=$(orvane_pid)
reader="$build/bin/orvane-reader"

analysed() {
    ask "SELECT count(*) FROM analysis a JOIN lantern l ON l.id = a.lantern_id
         WHERE l.file_path LIKE '$shots/Screenshot %'"
    echo "${reply:-0}"
}
# The resident KiB of the application and its reader processes now, of the application alone, of
# the readers that read pages, and how many of those there are, in $resident, $own, $reading and
# $readers (the rest are thumbnail processes); and in $proportional their proportional share (each
# page of a library they all map counted once, not once a process).
sample() {
    resident=0
    readers=0
    own=0
    reading=0
    proportional=0
    local children child rss command reads
    children=$(cat /proc/"$pid"/task/*/children 2>/dev/null || true)
    for child in $pid $children; do
        reads=""
        if [ "$child" != "$pid" ]; then
            [ "$(readlink "/proc/$child/exe" 2>/dev/null)" = "$reader" ] || continue
            # The same program makes thumbnails (`--picture`): its memory counts, but it reads no page.
            # (One that ended meanwhile has no command line left, and is neither.)
            command=$( { tr '\0' ' ' < "/proc/$child/cmdline"; } 2>/dev/null) || continue
            case "$command" in *--picture*|"") ;; *) readers=$(( readers + 1 )) reads=1 ;; esac
        fi
        rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$child/status" 2>/dev/null || echo 0)
        resident=$(( resident + ${rss:-0} ))
        [ -z "$reads" ] || reading=$(( reading + ${rss:-0} ))
        [ "$child" != "$pid" ] || own=${rss:-0}
        rss=$(awk '/^Pss:/ { print $2 }' "/proc/$child/smaps_rollup" 2>/dev/null || echo 0)
        proportional=$(( proportional + ${rss:-0} ))
    done
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
started=$(now_ms)
cp "$work/prepared/"*.png "$shots/"
peak=0
own_peak=0
reading_peak=0
proportional_peak=0
most_readers=0
deadline=$(( started + 1800000 ))
polls=0
until [ "$polls" -gt 0 ] && [ "$done_count" -ge "$count" ]; do
    [ "$(now_ms)" -lt "$deadline" ] || { echo "only $done_count of $count read"; exit 1; }
    sample
    [ "$resident" -gt "$peak" ] && peak=$resident
    [ "$own" -gt "$own_peak" ] && own_peak=$own
    [ "$reading" -gt "$reading_peak" ] && reading_peak=$reading
    [ "$proportional" -gt "$proportional_peak" ] && proportional_peak=$proportional
    [ "$readers" -gt "$most_readers" ] && most_readers=$readers
    # The database every 0.5 s; the memory every 0.1 s.
    if [ $(( polls % 5 )) -eq 0 ]; then done_count=$(analysed); fi
    polls=$(( polls + 1 ))
    sleep 0.1
done
seconds=$(awk -v ms=$(( $(now_ms) - started )) 'BEGIN { printf "%.1f", ms / 1000 }')
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
with_text=$(ask "SELECT count(*) FROM analysis a JOIN lantern l ON l.id = a.lantern_id
                 WHERE l.file_path LIKE '$shots/Screenshot %' AND length(a.text) > 0"; echo "$reply")
echo "bench_reading_burst: $count screenshots searchable in ${seconds} s, $with_text with text;" \
     "peak of the application and its readers $(( peak / 1024 )) MiB (the application alone $(( own_peak / 1024 )) MiB," \
     "the readers reading pages $(( reading_peak / 1024 )) MiB;" \
     "proportional set $(( proportional_peak / 1024 )) MiB)," \
     "at most $most_readers readers; load $load_before before, $load_after after"
# What the readers keep once the burst is read, while the application keeps them for the next one.
sleep "${ORVANE_BENCH_IDLE_SECONDS:-5}"
sample
echo "bench_reading_burst: ${ORVANE_BENCH_IDLE_SECONDS:-5} s after reading, the readers hold" \
     "$(( (resident - own) / 1024 )) MiB and the application $(( own / 1024 )) MiB"
[ -z "${ORVANE_BENCH_NO_TESSERACT:-}" ] || exit 0

# The bare engine over the same files, as many at once, each peak from GNU time.
processes=${ORVANE_BENCH_TESSERACT_PROCESSES:-$(( most_readers > 0 ? most_readers : 1 ))}
# At the readers' priority, below the application's, as reading is: on a busy machine the
# priority decides more of the time than the work does.
niceness=${ORVANE_BENCH_TESSERACT_NICE:-5}
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
started=$(now_ms)
find "$work/prepared" -name '*.png' -print0 |
    OMP_THREAD_LIMIT=${ORVANE_BENCH_TESSERACT_THREADS:-1} nice -n "$niceness" xargs -0 -P "$processes" -I{} \
        /usr/bin/time -f '%M' -a -o "$work/tesseract.peaks" tesseract {} - -l vie+eng > /dev/null 2>&1 ||
    echo "bench_reading_burst: tesseract failed on some of the files"
seconds=$(awk -v ms=$(( $(now_ms) - started )) 'BEGIN { printf "%.1f", ms / 1000 }')
tesseract_peak=$(sort -n "$work/tesseract.peaks" | tail -1)
echo "bench_reading_burst: tesseract -l vie+eng, $processes at once, ${ORVANE_BENCH_TESSERACT_THREADS:-1} thread each, niceness +$niceness: ${seconds} s, each process at most" \
     "$(( tesseract_peak / 1024 )) MiB; load $load_before before, $(cut -d' ' -f1-3 /proc/loadavg) after"
