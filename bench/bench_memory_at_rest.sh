#!/usr/bin/env bash
# Memory at rest: the resident memory of a running orvane before any capture, and again a while
# after three realistic screenshots were hung and read (by then the text engines have been let go).
# Under Xvfb with a temporary home; the load average goes beside the figures.
# Target: the figure at rest within 1.3 times the figure before any capture.
# Usage: bench/bench_memory_at_rest.sh [build folder]   (needs xvfb-run, dbus-run-session and sqlite3;
# ORVANE_BENCH_REST sets the seconds waited after the reading, 300 by default; ORVANE_BENCH_BINARY
# runs another orvane, an earlier build's say, with this build's tools)
set -euo pipefail

build=$(realpath "${1:-build}")
binary=$(realpath "${ORVANE_BENCH_BINARY:-$build/bin/orvane}")
rest=${ORVANE_BENCH_REST:-300}
source "$(dirname "$0")/tools/running_app.sh"

"$build/bin/orvane_bench_screenshots" "$work/prepared" 3
mkdir -p "$XDG_CONFIG_HOME/Orvane"
printf '[General]\nclipboardStorage=memory\ninboxPrompted=true\ncopyOfferedVersion=0\nmovePrompted=true\n' \
    > "$XDG_CONFIG_HOME/Orvane/Orvane.conf"

xvfb-run -a dbus-run-session -- "$binary" > "$work/orvane.log" 2>&1 &
app=$!

query() { sqlite3 -readonly "$database" "$1" 2>/dev/null || echo 0; }
resident_mib() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
# The resident memory's parts: the process's own (heap, stacks) and pages of mapped files (the code
# of the libraries it ran, shared with other processes and given back by the kernel when it needs them).
resident_parts() { awk '/^RssAnon:/ { a = $2 } /^RssFile:/ { f = $2 } /^RssShmem:/ { s = $2 }
                        END { printf "own %.1f, files %.1f, shared %.1f", a / 1024, f / 1024, s / 1024 }' "/proc/$1/status"; }

deadline=$(( $(now_ms) + 60000 ))
pid=""
until [ -n "$pid" ] && [ -f "$database" ]; do
    [ "$(now_ms)" -lt "$deadline" ] || { echo "orvane did not start"; cat "$work/orvane.log"; exit 1; }
    sleep 0.2
    pid=$(orvane_pid)
done
# Settled: its start-up work done, nothing captured yet.
sleep 10
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
before=$(resident_mib "$pid")
before_parts=$(resident_parts "$pid")

cp "$work/prepared/"*.png "$shots/"
deadline=$(( $(now_ms) + 300000 ))
until [ "$(query "SELECT count(*) FROM analysis")" -ge 3 ]; do
    [ "$(now_ms)" -lt "$deadline" ] || { echo "the screenshots were never read"; cat "$work/orvane.log"; exit 1; }
    sleep 0.5
done
read_done=$(resident_mib "$pid")
sleep "$rest"
after=$(resident_mib "$pid")
after_parts=$(resident_parts "$pid")
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

echo "Memory at rest (resident): before any capture $before MiB; right after reading three screenshots" \
     "$read_done MiB; ${rest} s later $after MiB ($(awk -v a="$after" -v b="$before" 'BEGIN { printf "%.2f", a / b }') times the start)"
echo "In MiB, before: $before_parts; at rest: $after_parts"
echo "Load average before: $load_before; after: $load_after"
