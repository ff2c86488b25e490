#!/bin/bash
# The editor on a 5120 × 2880 capture: the time from `orvane orvane://beautify-latest` to the
# window on screen with the capture drawn inside its look (the canvas's middle shows the capture's
# red). Each run has its own temporary HOME and XDG folders, display, window manager and session
# bus. The canvas's frame times during a drag are timed by bench_editor_canvas.
#   bench/bench_editor_open.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-3}
build=$(cd "$build" && pwd)

if [ -z "${ORVANE_BENCH_SESSION:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" dbus-run-session -- env ORVANE_BENCH_SESSION=1 "$0" "$build" "$runs"
fi

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
editor_window() { xdotool search --onlyvisible --name '^Big\.png$' 2>/dev/null | head -1; }
# The canvas's middle pixel as "r,g,b".
middle() {
    import -window "$1" -gravity center -crop 1x1+0+0 -depth 8 txt:- 2>/dev/null | sed -n 2p | sed 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/'
}

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
sleep 1

one_run() { # prints: ms to the window, ms to the capture drawn
    local home pid start window shown drawn r g b
    home=$(mktemp -d)
    export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
        XDG_STATE_HOME=$home/state XDG_RUNTIME_DIR=$home/run
    mkdir -p "$XDG_DATA_HOME/Orvane" "$XDG_CONFIG_HOME/Orvane" "$XDG_RUNTIME_DIR" "$home/Pictures/Screenshots" && chmod 700 "$XDG_RUNTIME_DIR"
    printf '[General]\nclipboardStorage=memory\ninboxPrompted=true\ncopyOfferedVersion=0\nmovePrompted=true\ntextRecognitionEnabled=false\n' \
        > "$XDG_CONFIG_HOME/Orvane/Orvane.conf"
    "$build/bin/orvane" >/dev/null 2>&1 &
    pid=$!
    gdbus wait --session --timeout 30 app.orvane.Orvane.SearchProvider
    convert -size 5120x2880 xc:'#e02020' "$home/aside.png"
    mv "$home/aside.png" "$home/Pictures/Screenshots/Big.png"
    sleep 4
    start=$(now_ms)
    "$build/bin/orvane" orvane://beautify-latest
    until [ -n "$(editor_window)" ]; do [ $(( $(now_ms) - start )) -lt 20000 ] || { echo "the editor never showed" >&2; exit 1; }; done
    shown=$(( $(now_ms) - start ))
    window=$(editor_window)
    while :; do
        read -r r g b < <(middle "$window") || true
        [ "${r:-0}" -gt 200 ] && [ "${g:-255}" -lt 60 ] && break
        [ $(( $(now_ms) - start )) -lt 20000 ] || { echo "the capture was never drawn" >&2; exit 1; }
    done
    drawn=$(( $(now_ms) - start ))
    kill -TERM "$pid" && wait "$pid" || true
    rm -rf "$home"
    echo "$shown $drawn"
}

shows=() draws=()
for _ in $(seq "$runs"); do
    read -r shown drawn < <(one_run)
    shows+=("$shown") draws+=("$drawn")
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }
echo "bench_editor_open: 5120 × 2880 capture, link to editor window: median $(median "${shows[@]}") ms (runs: ${shows[*]})"
echo "bench_editor_open: link to the capture drawn in its look: median $(median "${draws[@]}") ms (runs: ${draws[*]}); load: $(uptime)"
