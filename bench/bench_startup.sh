#!/bin/bash
# Start-up time of the real application: from starting build/bin/orvane to its first answer as a
# running application (an intent on the session bus that only a started hub answers), with an
# empty data folder, with 10,000 analysed lanterns (ten on the strip, the rest on the river), and
# with the analyses of 100,000 gone lanterns that an earlier run left (there also: how long until
# the start-up has cleared them). Each run has its own temporary HOME and XDG folders.
#   bench/bench_startup.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
build=$(cd "$build" && pwd)

if [ -z "${ORVANE_BENCH_SESSION:-}" ]; then
    # A display and a session bus of its own, so the figures never depend on the desktop around it.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- env ORVANE_BENCH_SESSION=1 "$0" "$build" "$runs"
fi

one_run() { # <lanterns> <analyses of gone lanterns>: prints "<ms to first answer> [<ms until cleared>]"
    local home
    home=$(mktemp -d)
    export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
        XDG_STATE_HOME=$home/state XDG_RUNTIME_DIR=$home/run
    mkdir -p "$XDG_DATA_HOME/Orvane" "$XDG_CONFIG_HOME/Orvane" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    # The first-run offers made already: a fresh home's windows are not what is measured.
    printf '[General]\nclipboardStorage=memory\ninboxPrompted=true\ncopyOfferedVersion=0\nmovePrompted=true\n' \
        > "$XDG_CONFIG_HOME/Orvane/Orvane.conf"
    if [ "$1" -gt 0 ] || [ "$2" -gt 0 ]; then "$build/bin/orvane_seed_lanterns" "$XDG_DATA_HOME/Orvane" "$1" "$2"; fi
    if [ "$2" -gt 0 ]; then
        "$build/bin/orvane_bench_first_answer" "$build/bin/orvane" "$XDG_DATA_HOME/Orvane/orvane.sqlite" "$1"
    else
        "$build/bin/orvane_bench_first_answer" "$build/bin/orvane"
    fi
    rm -rf "$home"
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

echo "bench_startup: $runs runs each; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for setup in "0 0" "10000 0" "0 100000"; do
    read -r lanterns gone <<< "$setup"
    answers=() cleared=()
    for _ in $(seq "$runs"); do
        read -r answer clear <<< "$(one_run "$lanterns" "$gone")"
        answers+=("$answer")
        [ -z "${clear:-}" ] || cleared+=("$clear")
    done
    line="  $lanterns lanterns, $gone analyses of gone lanterns: first answer median $(median "${answers[@]}") ms"
    line+=" (runs: ${answers[*]} ms)"
    [ ${#cleared[@]} -eq 0 ] || line+="; cleared after median $(median "${cleared[@]}") ms (runs: ${cleared[*]} ms)"
    echo "$line"
done
echo "  (targets: first answer under 250 ms empty, under 350 ms with 10,000 lanterns)"
echo "  load after: $(cut -d' ' -f1-3 /proc/loadavg)"
