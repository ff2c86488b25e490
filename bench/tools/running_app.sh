# Shared by the benchmark scripts that start a real orvane: sourced, not run.
# Needs $database, $shots and $work set, and row_for and now_ms defined by the script.

# Waits until the application hangs a capture. A file written before its folder source started is
# not a new capture, so one more small screenshot is dropped every second until one hangs.
wait_until_hanging() {
    local png=$1 deadline=$(( $(now_ms) + 30000 )) attempt=0 file
    until [ -f "$database" ]; do
        [ "$(now_ms)" -lt "$deadline" ] || { echo "orvane did not start"; cat "$work/orvane.log"; exit 1; }
        sleep 0.1
    done
    while [ "$(now_ms)" -lt "$deadline" ]; do
        attempt=$(( attempt + 1 ))
        file="$shots/warm-up $attempt.png"
        cp "$png" "$file"
        for _ in $(seq 1 20); do
            [ "$(row_for "$file")" = 1 ] && return 0
            sleep 0.05
        done
    done
    echo "the warm-up capture never hung"
    cat "$work/orvane.log"
    exit 1
}
