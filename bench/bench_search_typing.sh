#!/usr/bin/env bash
# Typing in the strip's search, and in the river window's, with many analysed captures: for 10,000 and 100,000 captures (ten on
# the strip, the rest on the river, each with recognised text holding "quarterly"), a person types
# two words into the search field, a key every 250 ms, under Xvfb with a temporary home. Each run
# types twice: right after the start, while the application computes the sentence vectors the
# seeded captures lack (a long spell of one busy core at 100,000), and again once they are all
# stored; then once in the river window's search, whose captures are nearly all of them. Printed per typing: how many keys had their answer shown, the time from each key to its
# answer applied to the strip (drawn at the next frame), the main-thread cost of applying it, the
# hand-off of a key to the worker, and the longest main-thread stall while typing (the round trip of
# the intent GetLatestCapture, asked every 20 ms).
# Target: each key's answer applied under 50 ms after the key at 100,000 on a quiet machine, and
# applying it under 10 ms.
# Usage: bench/bench_search_typing.sh [build folder] [counts...]   (needs xvfb-run, dbus-run-session,
# sqlite3 and xdotool; ORVANE_BENCH_VECTOR_WAIT: the longest wait in seconds for the vectors, 600)
set -euo pipefail

build=$(realpath "${1:-build}")
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(10000 100000)
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ORVANE_BENCH_SESSION:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
        env ORVANE_BENCH_SESSION=1 "$0" "$build" "${counts[@]}"
fi

binary=$build/bin/orvane
typed="quarterly invoice"
vector_wait=${ORVANE_BENCH_VECTOR_WAIT:-600}
echo "bench_search_typing: \"$typed\", a key every 250 ms; load before: $(cut -d' ' -f1-3 /proc/loadavg)"

# The median and the largest of the numbers on standard input.
median_max() {
    sort -n | awk '{v[NR]=$1} END {if (NR == 0) print "- / -"; else printf "%s / %s", v[int((NR+1)/2)], v[NR]}'
}

# Types the words into a newly opened search field, the strip's or the river window's, and prints
# what the log says of its keys.
type_once() { # <label> <strip|river>
    local from=$(( $(wc -l < "$work/orvane.log") + 1 ))
    if [ "$2" = river ]; then
        "$binary" "orvane://river"
        local window="" waited=0
        until window=$(xdotool search --onlyvisible --name '^River$' 2>/dev/null | head -1) && [ -n "$window" ]; do
            sleep 0.2; waited=$(( waited + 1 )); [ "$waited" -lt 300 ] || { echo "    the river never showed"; return; }
        done
        sleep 2
        xdotool windowfocus --sync "$window" || true
        xdotool key ctrl+f
    else
        "$binary" "orvane://search"
    fi
    sleep 2
    "$build/bin/orvane_bench_round_trips" 3600 > "$work/trips" &
    local trips=$!
    sleep 0.5
    xdotool type --delay 250 "$typed"
    sleep 2
    kill -TERM "$trips" && wait "$trips" || true
    xdotool key Escape
    sleep 1
    local log
    if [ "$2" = river ]; then
        log=$(tail -n "+$from" "$work/orvane.log" | grep 'river search' || true)
    else
        log=$(tail -n "+$from" "$work/orvane.log" | grep -v 'river search' || true)
    fi
    local keys answers
    keys=$(echo "$log" | grep -c 'search key' || true)
    answers=$(echo "$log" | grep -c 'search answer' || true)
    printf '    %-16s %2d keys, %2d answers shown; key to answer (median / max) %s ms, applying %s ms, key %s ms; %s; load %s\n' \
        "$1" "$keys" "$answers" \
        "$(echo "$log" | grep -o '[0-9.]* ms after its key' | awk '{print $1}' | median_max)" \
        "$(echo "$log" | grep -o 'search answer [0-9.]*' | awk '{print $3}' | median_max)" \
        "$(echo "$log" | grep -o 'search key [0-9.]*' | awk '{print $3}' | median_max)" \
        "$(cat "$work/trips")" "$(cut -d' ' -f1 /proc/loadavg)"
}

one_run() { # <captures>
    source "$here/tools/running_app.sh"
    mkdir -p "$XDG_CONFIG_HOME/Orvane" "$(dirname "$database")"
    printf '[General]\nclipboardStorage=memory\n' > "$XDG_CONFIG_HOME/Orvane/Orvane.conf"
    local seeded=$(now_ms)
    "$build/bin/orvane_seed_lanterns" "$XDG_DATA_HOME/Orvane" "$1"
    seeded=$(( $(now_ms) - seeded ))
    local started=$(now_ms)
    QT_LOGGING_RULES="orvane.search.debug=true;orvane.search.river.debug=true" "$binary" >> "$work/orvane.log" 2>&1 &
    app=$!
    gdbus wait --session --timeout 600 app.orvane.Orvane.SearchProvider
    printf '  %6d captures (seeded in %d s, answering %d s after its start)\n' "$1" $(( seeded / 1000 )) \
        $(( ($(now_ms) - started) / 1000 ))
    open_database
    type_once "computing vectors" strip
    local deadline=$(( $(now_ms) + vector_wait * 1000 ))
    while ask "SELECT count(*) >= $1 FROM lantern_embedding"; [ "$reply" != 1 ]; do
        [ "$(now_ms)" -lt "$deadline" ] || break
        sleep 2
    done
    ask "SELECT count(*) FROM lantern_embedding"
    local vectors=$reply
    if [ "$vectors" -ge "$1" ]; then
        type_once "vectors stored" strip
    else
        echo "    (only $vectors vectors stored after $vector_wait s: the second typing would be inside the window too)"
    fi
    type_once "river window" river
    kill -TERM "$app" && wait "$app" || true
    app=""
    cleanup
    trap - EXIT
}

for count in "${counts[@]}"; do (one_run "$count"); done
echo "  (target: each key's answer under 50 ms after it at 100,000 on a quiet machine, applied in under 10 ms)"
echo "  load after: $(cut -d' ' -f1-3 /proc/loadavg)"
