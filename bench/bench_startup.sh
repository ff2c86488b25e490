#!/bin/bash
# Start-up time of the real application: from starting build/bin/orvane to "environment ready"
# (folders made, database opened and migrated, the desktop search provider on the bus), with an
# empty database and with 10,000 lanterns. Each run has its own temporary HOME and XDG folders.
#   bench/bench_startup.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
build=$(cd "$build" && pwd)

if [ -z "${ORVANE_BENCH_SESSION:-}" ]; then
    # A display and a session bus of its own, so the figures never depend on the desktop around it.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- env ORVANE_BENCH_SESSION=1 "$0" "$build" "$runs"
fi

one_run() { # <lantern count>: prints milliseconds to "environment ready"
    local home
    home=$(mktemp -d)
    export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
        XDG_STATE_HOME=$home/state XDG_RUNTIME_DIR=$home/run
    mkdir -p "$XDG_DATA_HOME/Orvane" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    if [ "$1" -gt 0 ]; then "$build/bin/orvane_seed_lanterns" "$XDG_DATA_HOME/Orvane/orvane.sqlite" "$1"; fi
    local start end pid
    start=$(date +%s%N)
    "$build/bin/orvane" >/dev/null 2>&1 &
    pid=$!
    gdbus wait --session --timeout 30 app.orvane.Orvane.SearchProvider
    end=$(date +%s%N)
    kill -TERM "$pid" && wait "$pid" || true
    rm -rf "$home"
    echo $(( (end - start) / 1000000 ))
}

for count in 0 10000; do
    times=()
    for _ in $(seq "$runs"); do times+=("$(one_run "$count")"); done
    sorted=($(printf '%s\n' "${times[@]}" | sort -n))
    echo "startup to environment ready, $count lanterns: median ${sorted[$(( ${#sorted[@]} / 2 ))]} ms" \
         "(runs: ${times[*]} ms)"
done
