#!/bin/bash
# Opening the basket with 300 put-out captures: the time from `orvane orvane://basket` to the panel
# on screen, first and again, and the application's resident memory before and after. Each run has
# its own temporary HOME and XDG folders, display and session bus.
#   bench/bench_basket_open.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
build=$(cd "$build" && pwd)

if [ -z "${ORVANE_BENCH_SESSION:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" dbus-run-session -- env ORVANE_BENCH_SESSION=1 "$0" "$build" "$runs"
fi

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
panel_shown() { xdotool search --onlyvisible --name '^Orvane basket$' >/dev/null 2>&1; }

one_run() { # prints: first-open ms, second-open ms, RSS before kB, RSS after kB
    local home pid start first second before after
    home=$(mktemp -d)
    export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
        XDG_STATE_HOME=$home/state XDG_RUNTIME_DIR=$home/run
    mkdir -p "$XDG_DATA_HOME/Orvane" "$XDG_CONFIG_HOME/Orvane" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    printf '[General]\nclipboardStorage=memory\ninboxPrompted=true\ncopyOfferedVersion=0\nmovePrompted=true\n' \
        > "$XDG_CONFIG_HOME/Orvane/Orvane.conf"
    "$build/bin/orvane_seed_basket" "$XDG_DATA_HOME/Orvane" 300
    "$build/bin/orvane" >/dev/null 2>&1 &
    pid=$!
    gdbus wait --session --timeout 30 app.orvane.Orvane.SearchProvider
    sleep 2
    before=$(rss_kb "$pid")
    start=$(now_ms)
    "$build/bin/orvane" orvane://basket
    until panel_shown; do [ $(( $(now_ms) - start )) -lt 20000 ] || { echo "the basket never showed" >&2; exit 1; }; done
    first=$(( $(now_ms) - start ))
    xdotool key Escape
    while panel_shown; do sleep 0.02; done
    start=$(now_ms)
    "$build/bin/orvane" orvane://basket
    until panel_shown; do :; done
    second=$(( $(now_ms) - start ))
    sleep 1
    after=$(rss_kb "$pid")
    kill -TERM "$pid" && wait "$pid" || true
    rm -rf "$home"
    echo "$first $second $before $after"
}

firsts=() seconds=() befores=() afters=()
for _ in $(seq "$runs"); do
    read -r first second before after < <(one_run)
    firsts+=("$first") seconds+=("$second") befores+=("$before") afters+=("$after")
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
echo "bench_basket_open: 300 put-out captures, link to panel on screen: first median $(median "${firsts[@]}") ms" \
     "(runs: ${firsts[*]}), again median $(median "${seconds[@]}") ms (runs: ${seconds[*]}); target under 300 ms"
echo "bench_basket_open: resident memory before $(median "${befores[@]}") kB, after $(median "${afters[@]}") kB"
