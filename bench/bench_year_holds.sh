#!/bin/bash
# Entry points that reach a year of captures, timed on the main thread of a real orvane under Xvfb:
# 100,000 analysed captures (ten on the strip, the rest on the river, bench/tools/seed_lanterns.cpp)
# and 10,000 put-out screenshots (bench/tools/seed_basket.cpp). For each entry point, the longest
# the main thread kept the intent GetLatestCapture waiting (asked every 20 ms) and the time until
# it was done:
#  - the intent FindCapturesWithText("invoice"), three times;
#  - the settings window opened on its Privacy pane, whose report counts every capture kept;
#  - the wipe by its shortcut, its five seconds of undo, and its commit of 10,000 files to the trash.
# Targets: no hold over 100 ms. The machine's load is printed with every figure.
#   bench/bench_year_holds.sh [build folder]   (needs xvfb-run, dbus-run-session, gdbus, sqlite3, xdotool)
set -euo pipefail
build=${1:-build}
build=$(cd "$build" && pwd)
if [ -z "${ORVANE_BENCH_SESSION:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" dbus-run-session -- env ORVANE_BENCH_SESSION=1 "$0" "$build"
fi

now_ms() { echo $(( ${EPOCHREALTIME/./} / 1000 )); }
load() { cut -d' ' -f1-3 /proc/loadavg; }
home=$(mktemp -d)
pid=""
trips=""
finish() {
    [ -n "$trips" ] && kill -TERM "$trips" 2>/dev/null || true
    [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    rm -rf "$home"
}
trap finish EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
    XDG_STATE_HOME=$home/state XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_DATA_HOME/Orvane" "$XDG_CONFIG_HOME/Orvane" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
printf '[General]\nclipboardStorage=memory\ninboxPrompted=true\ncopyOfferedVersion=0\nmovePrompted=true\n' \
    > "$XDG_CONFIG_HOME/Orvane/Orvane.conf"
database=$XDG_DATA_HOME/Orvane/orvane.sqlite
seeded=$(now_ms)
"$build/bin/orvane_seed_lanterns" "$XDG_DATA_HOME/Orvane" 100000 >/dev/null
"$build/bin/orvane_seed_basket" "$XDG_DATA_HOME/Orvane" 10000 2>/dev/null
echo "bench_year_holds: 100,000 analysed captures and 10,000 put out, seeded in $(( ($(now_ms) - seeded) / 1000 )) s; load $(load)"
"$build/bin/orvane" >/dev/null 2>&1 &
pid=$!
gdbus wait --session --timeout 60 app.orvane.Orvane.SearchProvider
# Until the river is in and the start's work has run its course.
sleep 20

begin() { "$build/bin/orvane_bench_round_trips" 3600 > "$home/trips" & trips=$!; started=$(now_ms); sleep 0.5; }
end() { # <entry point>
    local done_ms=$(( $(now_ms) - started ))
    sleep 1
    kill -TERM "$trips" && wait "$trips" || true
    trips=""
    printf '  %-44s %s; done after %d ms; load %s\n' "$1" "$(cat "$home/trips")" "$done_ms" "$(load)"
}

for i in 1 2 3; do
    begin
    found=$(gdbus call --session --dest app.orvane.Orvane --object-path /app/orvane/Orvane \
        --method app.orvane.Orvane.Intents.FindCapturesWithText invoice | grep -o 'Screenshot' | wc -l)
    end "FindCapturesWithText(\"invoice\") ($found found)"
done

begin
"$build/bin/orvane" orvane://settings
until window=$(xdotool search --onlyvisible --name '^Orvane Settings$' 2>/dev/null | head -1) && [ -n "$window" ]; do
    [ $(( $(now_ms) - started )) -lt 30000 ] || { echo "no settings window" >&2; exit 1; }
    sleep 0.05
done
xdotool windowfocus --sync "$window"
xdotool type --delay 30 privacy
sleep 2
end "the Privacy pane and its report"
xdotool windowclose "$window" 2>/dev/null || xdotool key Escape

begin
xdotool key ctrl+alt+super+BackSpace
count() { sqlite3 -readonly "$database" "SELECT count(*) FROM lantern WHERE state = 'basket'" 2>/dev/null || echo 1; }
until [ "$(count)" = 0 ]; do
    [ $(( $(now_ms) - started )) -lt 120000 ] || { echo "the wipe never ended" >&2; break; }
    sleep 0.2
done
end "the wipe of 10,000 put-out captures"
echo "  (target: no hold over 100 ms)"
