#!/usr/bin/env bash
# Typing in the strip's search with many analysed captures: for 10,000 and 100,000 captures (ten on
# the strip, the rest on the river, each with recognised text), a person types two words into the
# search field, a key every 250 ms, under Xvfb with a temporary home. Printed per run: the time the
# application logs for each key (search and reload, "orvane.search"), and the slowest answer of
# the main thread to a paster's clipboard request while typing (the stall a person feels).
# Target: every key under 30 ms at 10,000 captures.
# Usage: bench/bench_search_typing.sh [build folder] [counts...]   (needs xvfb-run, dbus-run-session,
# sqlite3, xclip and xdotool)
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
echo "bench_search_typing: \"$typed\", a key every 250 ms; load before: $(cut -d' ' -f1-3 /proc/loadavg)"

one_run() { # <captures>
    source "$here/tools/running_app.sh"
    mkdir -p "$XDG_CONFIG_HOME/Orvane" "$(dirname "$database")"
    printf '[General]\nclipboardStorage=memory\n' > "$XDG_CONFIG_HOME/Orvane/Orvane.conf"
    local seeded=$(now_ms)
    "$build/bin/orvane_seed_lanterns" "$XDG_DATA_HOME/Orvane" "$1"
    seeded=$(( $(now_ms) - seeded ))
    QT_LOGGING_RULES="orvane.search.debug=true;orvane.frames.debug=true" "$binary" >> "$work/orvane.log" 2>&1 &
    app=$!
    gdbus wait --session --timeout 60 app.orvane.Orvane.SearchProvider
    # Orvane owns the clipboard from here on, so the paster's requests reach its main thread.
    "$binary" "orvane://copy-latest"
    local deadline=$(( $(now_ms) + 30000 ))
    until xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx 'mellix.own'; do
        [ "$(now_ms)" -lt "$deadline" ] || { echo "nothing was copied"; tail -20 "$work/orvane.log"; exit 1; }
        sleep 0.1
    done
    "$binary" "orvane://search"
    sleep 3
    "$build/bin/orvane_bench_clipboard_answer" $(( ${#typed} / 4 + 3 )) > "$work/answers" &
    local asker=$!
    sleep 1
    xdotool type --delay 250 "$typed"
    wait "$asker"
    local keys
    keys=$(grep -o 'search key [0-9.]*' "$work/orvane.log" | awk '{print $3}' | sort -n)
    local count=$(echo "$keys" | grep -c . || true)
    printf '  %6d captures (seeded in %d s): %d keys, median %s ms, slowest %s ms; main thread while typing: %s\n' \
        "$1" $(( seeded / 1000 )) "$count" "$(echo "$keys" | sed -n "$(( (count + 1) / 2 ))p")" \
        "$(echo "$keys" | tail -1)" "$(cat "$work/answers")"
    kill -TERM "$app" && wait "$app" || true
    app=""
    cleanup
    trap - EXIT
}

for count in "${counts[@]}"; do (one_run "$count"); done
echo "  (target: every key under 30 ms at 10,000)  load after: $(cut -d' ' -f1-3 /proc/loadavg)"
