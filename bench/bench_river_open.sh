#!/bin/bash
# The river window with 10,000 captures, real 1920x1080 screenshots with their drawn text as their
# recognised text, the newest a 5120x2880 one (bench/tools/seed_basket.cpp). Per run: the time from
# `orvane orvane://river` to the window on screen, and the longest the main thread kept an intent
# waiting (GetLatestCapture every 20 ms, orvane_bench_round_trips) while it opened and filled its
# first cards, while the newest capture is previewed (Right, then Space), while the arrow keys move
# the selection twenty times, while the wheel scrolls 200 clicks, and while a word is typed into
# the search a key every 250 ms; and the application's resident memory before it opened, once it
# opened, and after 2,500 wheel clicks. Each run has its own temporary HOME and XDG folders,
# display, window manager and session bus. The grouping on its own is timed by bench_river_grouping.
#   bench/bench_river_open.sh [build folder] [runs] [captures]
set -euo pipefail
build=${1:-build}
runs=${2:-3}
count=${3:-10000}
build=$(cd "$build" && pwd)

if [ -z "${ORVANE_BENCH_SESSION:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" dbus-run-session -- env ORVANE_BENCH_SESSION=1 "$0" "$build" "$runs" "$count"
fi

typed="invoice"
now_ms() { echo $(( ${EPOCHREALTIME/./} / 1000 )); }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
river_window() { xdotool search --onlyvisible --name '^River$' 2>/dev/null | head -1; }
preview_shown() { xdotool search --onlyvisible --name '^Screenshot 0.png$' >/dev/null 2>&1; }

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 1

trips=""
measure() { "$build/bin/orvane_bench_round_trips" 3600 > "$home/trips" & trips=$!; sleep 0.3; }
measured() { # the longest round trip since `measure`, in ms, in $longest
    kill -TERM "$trips" && wait "$trips" || true
    read -r _ longest _ < "$home/trips"
}

one_run() { # prints: open ms, then the longest round trip of open, preview, arrows, wheel, search; RSS before, open, scrolled kB
    local home pid start opened before shown after window open preview arrows wheel search longest
    home=$(mktemp -d)
    export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
        XDG_STATE_HOME=$home/state XDG_RUNTIME_DIR=$home/run
    mkdir -p "$XDG_DATA_HOME/Orvane" "$XDG_CONFIG_HOME/Orvane" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    printf '[General]\nclipboardStorage=memory\ninboxPrompted=true\ncopyOfferedVersion=0\nmovePrompted=true\n' \
        > "$XDG_CONFIG_HOME/Orvane/Orvane.conf"
    "$build/bin/orvane_seed_basket" "$XDG_DATA_HOME/Orvane" "$count" river 2>/dev/null
    "$build/bin/orvane" >/dev/null 2>&1 &
    pid=$!
    gdbus wait --session --timeout 30 app.orvane.Orvane.SearchProvider
    sleep 3
    before=$(rss_kb "$pid")
    measure
    start=$(now_ms)
    "$build/bin/orvane" orvane://river
    until [ -n "$(river_window)" ]; do [ $(( $(now_ms) - start )) -lt 60000 ] || { echo "the river never showed" >&2; exit 1; }; done
    opened=$(( $(now_ms) - start ))
    window=$(river_window)
    sleep 3
    measured
    open=$longest
    shown=$(rss_kb "$pid")
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $(( X + WIDTH / 2 )) $(( Y + HEIGHT / 2 ))
    xdotool windowactivate --sync "$window"

    # The newest capture, selected with Right, previewed with Space.
    xdotool key Right
    sleep 0.5
    measure
    xdotool key space
    start=$(now_ms)
    until preview_shown; do [ $(( $(now_ms) - start )) -lt 20000 ] || break; sleep 0.02; done
    sleep 2
    measured
    preview=$longest
    xdotool key Escape
    sleep 0.5
    xdotool windowactivate --sync "$window"

    measure
    xdotool key --delay 100 Right Right Right Right Right Down Down Down Down Down Right Right Right Right Right Up Up Up Up Up
    sleep 1
    measured
    arrows=$longest

    measure
    xdotool click --repeat 200 --delay 20 5
    sleep 1
    measured
    wheel=$longest

    xdotool key ctrl+f
    sleep 0.3
    measure
    xdotool type --delay 250 "$typed"
    sleep 1
    measured
    search=$longest
    xdotool key Escape
    sleep 1

    # Every card of the first years scrolled past once: memory after.
    xdotool click --repeat 2500 --delay 4 5
    sleep 2
    after=$(rss_kb "$pid")
    kill -TERM "$pid" && wait "$pid" || true
    rm -rf "$home"
    echo "$opened $open $preview $arrows $wheel $search $before $shown $after"
}

echo "bench_river_open: load before $(cut -d' ' -f1-3 /proc/loadavg)"
opens=() opening=() previews=() arrowss=() wheels=() searches=() befores=() showns=() afters=()
for _ in $(seq "$runs"); do
    read -r opened open preview arrows wheel search before shown after < <(one_run)
    opens+=("$opened") opening+=("$open") previews+=("$preview") arrowss+=("$arrows") wheels+=("$wheel")
    searches+=("$search") befores+=("$before") showns+=("$shown") afters+=("$after")
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
echo "bench_river_open: $count river captures, link to window on screen: median $(median "${opens[@]}") ms (runs: ${opens[*]})"
echo "bench_river_open: main thread, longest round trip (median, runs; target under 50 ms each):" \
     "opening $(median "${opening[@]}") ms (${opening[*]}), previewing 5120x2880 $(median "${previews[@]}") ms (${previews[*]})," \
     "arrow keys $(median "${arrowss[@]}") ms (${arrowss[*]}), wheel $(median "${wheels[@]}") ms (${wheels[*]})," \
     "search keys $(median "${searches[@]}") ms (${searches[*]})"
echo "bench_river_open: resident memory before $(median "${befores[@]}") kB, open $(median "${showns[@]}") kB," \
     "after 2,500 wheel clicks $(median "${afters[@]}") kB"
echo "bench_river_open: load after $(cut -d' ' -f1-3 /proc/loadavg)"
