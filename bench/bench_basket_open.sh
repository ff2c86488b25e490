#!/bin/bash
# The basket with real 1920x1080 screenshots put out (bench/tools/seed_basket.cpp), each with its
# drawn text as its recognised text:
#  - with 300: the time from `orvane orvane://basket` to the panel on screen, first and again; the
#    time until the first fifteen cards have their pictures; the longest the main thread kept an
#    intent waiting (GetLatestCapture every 20 ms) from the link until 3 s after the panel showed;
#    and the application's resident memory before and after;
#  - with 2,000: the panel opened, a word typed into its search a key every 250 ms, and the longest
#    the main thread kept the intent waiting while typing; then 1,500 wheel clicks through the
#    cards, the longest wait while scrolling and the resident memory before and after.
# Each run has its own temporary HOME and XDG folders, display and session bus.
#   bench/bench_basket_open.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
build=$(cd "$build" && pwd)

if [ -z "${ORVANE_BENCH_SESSION:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" dbus-run-session -- env ORVANE_BENCH_SESSION=1 "$0" "$build" "$runs"
fi

typed="invoice"
now_ms() { echo $(( ${EPOCHREALTIME/./} / 1000 )); }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
panel_shown() { xdotool search --onlyvisible --name '^Orvane basket$' >/dev/null 2>&1; }
pictures() { find "$XDG_CACHE_HOME/Orvane/Thumbnails" -name '*.png' 2>/dev/null | wc -l; }

world() { # <captures>: a new home with that many put-out screenshots and orvane running in it ($pid)
    home=$(mktemp -d)
    export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
        XDG_STATE_HOME=$home/state XDG_RUNTIME_DIR=$home/run
    mkdir -p "$XDG_DATA_HOME/Orvane" "$XDG_CONFIG_HOME/Orvane" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    printf '[General]\nclipboardStorage=memory\ninboxPrompted=true\ncopyOfferedVersion=0\nmovePrompted=true\n' \
        > "$XDG_CONFIG_HOME/Orvane/Orvane.conf"
    "$build/bin/orvane_seed_basket" "$XDG_DATA_HOME/Orvane" "$1" 2>/dev/null
    "$build/bin/orvane" >/dev/null 2>&1 &
    pid=$!
    gdbus wait --session --timeout 30 app.orvane.Orvane.SearchProvider
    sleep 2
}

leave() {
    kill -TERM "$pid" && wait "$pid" || true
    rm -rf "$home"
}

open_run() { # prints: first-open ms, second-open ms, first pictures ms, longest round trip ms, RSS before kB, RSS after kB
    local start first second filled before after trips
    world 300
    before=$(rss_kb "$pid")
    "$build/bin/orvane_bench_round_trips" 3600 > "$home/trips" &
    trips=$!
    start=$(now_ms)
    "$build/bin/orvane" orvane://basket
    until panel_shown; do [ $(( $(now_ms) - start )) -lt 60000 ] || { echo "the basket never showed" >&2; exit 1; }; done
    first=$(( $(now_ms) - start ))
    until [ "$(pictures)" -ge 15 ]; do [ $(( $(now_ms) - start )) -lt 120000 ] || break; sleep 0.01; done
    filled=$(( $(now_ms) - start ))
    sleep 3
    kill -TERM "$trips" && wait "$trips" || true
    xdotool key Escape
    while panel_shown; do sleep 0.02; done
    start=$(now_ms)
    "$build/bin/orvane" orvane://basket
    until panel_shown; do :; done
    second=$(( $(now_ms) - start ))
    sleep 1
    after=$(rss_kb "$pid")
    read -r _ longest _ < "$home/trips"
    leave
    echo "$first $second $filled $longest $before $after"
}

search_run() { # prints: the longest round trip ms while typing, round trips over 50 ms, the longest
    # while scrolling the wheel, RSS before and after scrolling kB
    local trips panel before after typing slow wheel
    world 2000
    "$build/bin/orvane" orvane://basket
    until panel_shown; do sleep 0.02; done
    sleep 3
    "$build/bin/orvane_bench_round_trips" 3600 > "$home/trips" &
    trips=$!
    sleep 0.5
    xdotool type --delay 250 "$typed"
    sleep 1
    kill -TERM "$trips" && wait "$trips" || true
    read -r _ typing _ _ _ slow _ < "$home/trips"
    # The search emptied, then the wheel through a thousand cards or so.
    xdotool key ctrl+a BackSpace
    sleep 1
    panel=$(xdotool search --onlyvisible --name '^Orvane basket$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$panel")"
    xdotool mousemove $(( X + WIDTH / 2 )) $(( Y + HEIGHT / 2 ))
    before=$(rss_kb "$pid")
    "$build/bin/orvane_bench_round_trips" 3600 > "$home/trips" &
    trips=$!
    sleep 0.5
    xdotool click --repeat 1500 --delay 10 5
    sleep 2
    kill -TERM "$trips" && wait "$trips" || true
    read -r _ wheel _ < "$home/trips"
    after=$(rss_kb "$pid")
    leave
    echo "$typing $slow $wheel $before $after"
}

echo "bench_basket_open: load before $(cut -d' ' -f1-3 /proc/loadavg)"
firsts=() seconds=() filleds=() longests=() befores=() afters=()
for _ in $(seq "$runs"); do
    read -r first second filled longest before after < <(open_run)
    firsts+=("$first") seconds+=("$second") filleds+=("$filled") longests+=("$longest") befores+=("$before") afters+=("$after")
done
keys=() slows=() wheels=() unscrolled=() scrolled=()
for _ in $(seq "$runs"); do
    read -r longest slow wheel before after < <(search_run)
    keys+=("$longest") slows+=("$slow") wheels+=("$wheel") unscrolled+=("$before") scrolled+=("$after")
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
echo "bench_basket_open: 300 put-out screenshots, link to panel on screen: first median $(median "${firsts[@]}") ms" \
     "(runs: ${firsts[*]}), again median $(median "${seconds[@]}") ms (runs: ${seconds[*]}); target under 300 ms"
echo "bench_basket_open: the first 15 pictures drawn $(median "${filleds[@]}") ms after the link (runs: ${filleds[*]})"
echo "bench_basket_open: main thread while opening and filling: longest round trip median $(median "${longests[@]}") ms" \
     "(runs: ${longests[*]})"
echo "bench_basket_open: resident memory before $(median "${befores[@]}") kB, after $(median "${afters[@]}") kB"
echo "bench_basket_open: 2,000 put-out screenshots, \"$typed\" typed into the search: longest round trip median" \
     "$(median "${keys[@]}") ms (runs: ${keys[*]}), over 50 ms: ${slows[*]}; target under 50 ms"
echo "bench_basket_open: 2,000 put-out screenshots, 1,500 wheel clicks: longest round trip median $(median "${wheels[@]}") ms" \
     "(runs: ${wheels[*]}); resident memory before $(median "${unscrolled[@]}") kB, after $(median "${scrolled[@]}") kB"
echo "bench_basket_open: load after $(cut -d' ' -f1-3 /proc/loadavg)"
