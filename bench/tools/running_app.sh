# Shared by the benchmark scripts that start a real orvane: sourced, not run.

# A world of its own in a new temporary folder ($work): a home with its XDG folders and screenshot
# folder ($shots), and a runtime folder, so an orvane the user already runs does not take the start
# over. The application ($app, once started) and the folder go when the script ends.
work=$(mktemp -d)
app=""
cleanup() {
    # xvfb-run's own children (the application and its X server) first: they outlive a killed
    # launcher, and a left-over application would weigh on every later measurement.
    if [ -n "$app" ]; then
        for child in $(ps -o pid= --ppid "$app" || true); do kill "$child" 2>/dev/null || true; done
        kill "$app" 2>/dev/null && wait "$app" 2>/dev/null || true
    fi
    rm -rf "$work"
}
# Programs a script starts beside the application ($helpers), stopped before the rest goes.
helpers=()
stop_helpers() {
    for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true; done
    cleanup
}
trap stop_helpers EXIT
export HOME="$work/home"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config"
export XDG_CACHE_HOME="$HOME/.cache" XDG_STATE_HOME="$HOME/.local/state"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
shots="$HOME/Pictures/Screenshots"
database="$XDG_DATA_HOME/Orvane/orvane.sqlite"
mkdir -p "$shots" "$XDG_CONFIG_HOME"

# The wall clock, read without starting a process: in microseconds in $now_us, or printed in ms.
clock_us() { now_us=${EPOCHREALTIME/./}; }
now_ms() { echo $(( ${EPOCHREALTIME/./} / 1000 )); }

# One sqlite3 answers every question of the run, opened once the database exists: a process started
# for every poll took longer than many of the answers it waited for, and the figures measured it.
open_database() { [ -n "${DB_PID:-}" ] || coproc DB { exec sqlite3 -readonly -batch "$database" 2>/dev/null; }; }
ask() { # <sql>: the last line of its answer in $reply; empty when it failed (a table not made yet)
    printf '%s;\nSELECT '"'"'-- end --'"'"';\n' "$1" >&"${DB[1]}"
    reply=""
    local line
    while IFS= read -r line <&"${DB[0]}"; do
        [ "$line" = "-- end --" ] && return 0
        reply=$line
    done
}
hang_count() { ask "SELECT count(*) FROM lantern WHERE file_path = '$1'"; } # in $reply
row_for() { hang_count "$1"; echo "${reply:-0}"; }

# Copies a picture to the file and waits until it hangs: the milliseconds from the copy's close to
# its committed row in $took; fails after 10 s.
hang_and_time() { # <picture> <file>
    cp "$1" "$2"
    clock_us
    local closed=$now_us
    until hang_count "$2"; [ "$reply" = 1 ]; do
        clock_us
        [ $(( now_us - closed )) -lt 10000000 ] || return 1
    done
    clock_us
    took=$(( (now_us - closed) / 1000 ))
}

# Waits until the application hangs a capture. A file written before its folder source started is
# not a new capture, so one more small screenshot is dropped every second until one hangs.
wait_until_hanging() {
    local png=$1 deadline=$(( $(now_ms) + 30000 )) attempt=0 file
    until [ -f "$database" ]; do
        [ "$(now_ms)" -lt "$deadline" ] || { echo "orvane did not start"; cat "$work/orvane.log"; exit 1; }
        sleep 0.1
    done
    open_database
    while [ "$(now_ms)" -lt "$deadline" ]; do
        attempt=$(( attempt + 1 ))
        file="$shots/warm-up $attempt.png"
        cp "$png" "$file"
        for _ in $(seq 1 20); do
            hang_count "$file"
            [ "$reply" = 1 ] && return 0
            sleep 0.05
        done
    done
    echo "the warm-up capture never hung"
    cat "$work/orvane.log"
    exit 1
}

# The orvane process ($binary) under the launchers started as $app, found by its executable among
# their descendants; nothing while it has not started. The `orvane` launcher becomes the application
# beside it (`orvane-app`, in its place or in a process of its own), so either executable is it.
orvane_pid() {
    local pids=$app next exe
    while [ -n "$pids" ]; do
        for pid in $pids; do
            exe=$(readlink "/proc/$pid/exe" 2>/dev/null) || continue
            [ "$exe" = "$binary" ] || [ "$exe" = "${binary%/orvane}/orvane-app" ] && { echo "$pid"; return; }
        done
        next=""
        for pid in $pids; do next="$next $(ps -o pid= --ppid "$pid" || true)"; done
        pids=$(echo $next)
    done
}

wait_for() { # <seconds> <command...>: until the command succeeds; the run ends when it does not
    local deadline=$(( $(now_ms) + $1 * 1000 ))
    shift
    until "$@"; do
        [ "$(now_ms)" -lt "$deadline" ] || { echo "timed out waiting for: $*"; tail -20 "$work/orvane.log"; exit 1; }
        sleep 0.05
    done
}
