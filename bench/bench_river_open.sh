#!/bin/bash
# The river window with 2,000 captures: the time from `orvane orvane://river` to the window on
# screen with its first cards drawn, and the application's resident memory before it opened, once
# it opened, and after every card was scrolled past once. Each run has its own temporary HOME and
# XDG folders, display, window manager and session bus. The grouping of 2,000 captures on its own
# is timed by bench_river_grouping.
#   bench/bench_river_open.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-3}
build=$(cd "$build" && pwd)

if [ -z "${ORVANE_BENCH_SESSION:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" dbus-run-session -- env ORVANE_BENCH_SESSION=1 "$0" "$build" "$runs"
fi

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
river_window() { xdotool search --onlyvisible --name '^River$' 2>/dev/null | head -1; }

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 1

one_run() { # prints: open ms, RSS before kB, RSS open kB, RSS scrolled kB
    local home pid start opened before shown after window
    home=$(mktemp -d)
    export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
        XDG_STATE_HOME=$home/state XDG_RUNTIME_DIR=$home/run
    mkdir -p "$XDG_DATA_HOME/Orvane" "$XDG_CONFIG_HOME/Orvane" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    printf '[General]\nclipboardStorage=memory\ninboxPrompted=true\ncopyOfferedVersion=0\nmovePrompted=true\n' \
        > "$XDG_CONFIG_HOME/Orvane/Orvane.conf"
    "$build/bin/orvane_seed_basket" "$XDG_DATA_HOME/Orvane" 2000 river
    "$build/bin/orvane" >/dev/null 2>&1 &
    pid=$!
    gdbus wait --session --timeout 30 app.orvane.Orvane.SearchProvider
    sleep 2
    before=$(rss_kb "$pid")
    start=$(now_ms)
    "$build/bin/orvane" orvane://river
    until [ -n "$(river_window)" ]; do [ $(( $(now_ms) - start )) -lt 20000 ] || { echo "the river never showed" >&2; exit 1; }; done
    opened=$(( $(now_ms) - start ))
    window=$(river_window)
    sleep 2
    shown=$(rss_kb "$pid")
    # Every card scrolled past once: the wheel down over the grid until the end, a few rows a click.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $(( X + WIDTH / 2 )) $(( Y + HEIGHT / 2 ))
    xdotool click --repeat 2500 --delay 4 5
    sleep 2
    after=$(rss_kb "$pid")
    kill -TERM "$pid" && wait "$pid" || true
    rm -rf "$home"
    echo "$opened $before $shown $after"
}

opens=() befores=() showns=() afters=()
for _ in $(seq "$runs"); do
    read -r opened before shown after < <(one_run)
    opens+=("$opened") befores+=("$before") showns+=("$shown") afters+=("$after")
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
echo "bench_river_open: 2,000 river captures, link to window on screen: median $(median "${opens[@]}") ms (runs: ${opens[*]})"
echo "bench_river_open: resident memory before $(median "${befores[@]}") kB, open $(median "${showns[@]}") kB," \
     "after scrolling every card past $(median "${afters[@]}") kB"
