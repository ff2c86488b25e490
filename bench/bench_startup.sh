#!/bin/bash
# Start-up of the real application: from starting build/bin/orvane to its first answer as a
# running application (an intent on the session bus that only a started hub answers), and the
# longest the start held the main thread (the longest round trip of an intent, asked every 20 ms
# until ten seconds after that first answer). With an empty data folder, with 10,000 and with
# 100,000 analysed lanterns (ten on the strip, the rest on the river, each a real 1920x1080
# screenshot), and with the analyses of 100,000 gone lanterns that an earlier run left (there also:
# how long until the start-up has cleared them). Each run has its own temporary HOME and XDG
# folders; each set-up is seeded once and copied for every run.
#   bench/bench_startup.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
build=$(cd "$build" && pwd)

if [ -z "${ORVANE_BENCH_SESSION:-}" ]; then
    # A display and a session bus of its own, so the figures never depend on the desktop around it.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- env ORVANE_BENCH_SESSION=1 "$0" "$build" "$runs"
fi

seeded=$(mktemp -d)
trap 'rm -rf "$seeded"' EXIT

one_run() { # <lanterns> <analyses of gone lanterns>: prints "<ms to first answer> <longest ms held> [<ms until cleared>]"
    local home
    home=$(mktemp -d)
    export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
        XDG_STATE_HOME=$home/state XDG_RUNTIME_DIR=$home/run
    mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME/Orvane" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    # The first-run offers made already: a fresh home's windows are not what is measured.
    printf '[General]\nclipboardStorage=memory\ninboxPrompted=true\ncopyOfferedVersion=0\nmovePrompted=true\n' \
        > "$XDG_CONFIG_HOME/Orvane/Orvane.conf"
    # A copy keeps the screenshots hard-linked, as the seed made them.
    if [ "$1" -gt 0 ] || [ "$2" -gt 0 ]; then cp -a "$seeded/$1-$2" "$XDG_DATA_HOME/Orvane"; else mkdir -p "$XDG_DATA_HOME/Orvane"; fi
    if [ "$2" -gt 0 ]; then
        "$build/bin/orvane_bench_first_answer" "$build/bin/orvane" "$XDG_DATA_HOME/Orvane/orvane.sqlite" "$1"
    else
        "$build/bin/orvane_bench_first_answer" "$build/bin/orvane"
    fi
    rm -rf "$home"
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

echo "bench_startup: $runs runs each; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for setup in "0 0" "10000 0" "100000 0" "0 100000"; do
    read -r lanterns gone <<< "$setup"
    if [ "$lanterns" -gt 0 ] || [ "$gone" -gt 0 ]; then
        "$build/bin/orvane_seed_lanterns" "$seeded/$lanterns-$gone" "$lanterns" "$gone"
    fi
    answers=() held=() cleared=()
    for _ in $(seq "$runs"); do
        read -r answer hold clear <<< "$(one_run "$lanterns" "$gone")"
        answers+=("$answer") held+=("$hold")
        [ -z "${clear:-}" ] || cleared+=("$clear")
    done
    line="  $lanterns lanterns, $gone analyses of gone lanterns: first answer median $(median "${answers[@]}") ms"
    line+=" (runs: ${answers[*]} ms); main thread held at most: median $(median "${held[@]}") ms (runs: ${held[*]} ms)"
    [ ${#cleared[@]} -eq 0 ] || line+="; cleared after median $(median "${cleared[@]}") ms (runs: ${cleared[*]} ms)"
    echo "$line"
    rm -rf "${seeded:?}/$lanterns-$gone"
done
echo "  (targets: first answer under 250 ms empty, under 350 ms with 10,000 lanterns, under 500 ms with 100,000;"
echo "   the main thread never held over 100 ms)"
echo "  load after: $(cut -d' ' -f1-3 /proc/loadavg)"
