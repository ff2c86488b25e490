#!/usr/bin/env bash
# Copying a phone's photo: how long the strip's main thread cannot answer while orvane://copy-latest
# puts a 4000x3000 JPEG on the clipboard and a real paster (xclip) takes its PNG and its JPEG.
# Under Xvfb with a temporary home. Two measures of the main thread: the longest round trip of the
# intent GetLatestCapture asked every 20 ms (orvane_bench_round_trips), and the slowest answer to a
# stand-in paster asking the clipboard's owner for its types every 10 ms; the same asking without a
# copy shows what an answer costs on the machine anyway. Target: under 50 ms.
# Usage: bench/bench_copy_photo.sh [build folder] [copies]   (needs xvfb-run, dbus-run-session,
# sqlite3, xclip, ImageMagick's convert and exiftool)
set -euo pipefail

build=$(realpath "${1:-build}")
copies=${2:-3}
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${ORVANE_BENCH_SESSION:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- \
        env ORVANE_BENCH_SESSION=1 "$0" "$build" "$copies"
fi

binary=$build/bin/orvane
source "$here/tools/running_app.sh"

mkdir -p "$XDG_CONFIG_HOME/Orvane"
printf '[General]\nclipboardStorage=memory\n' > "$XDG_CONFIG_HOME/Orvane/Orvane.conf"
base64 -d > "$work/shot.png" <<'PNG'
iVBORw0KGgoAAAANSUhEUgAAABAAAAAKCAIAAAAy3EnLAAAAFElEQVR4nGNQaDhAEmIY1TA0NQAANjjcARpF7JgAAAAASUVORK5CYII=
PNG
# Noise compresses about as badly as a photo does: some 12 MP in a few megabytes of JPEG.
convert -size 4000x3000 xc:gray50 -attenuate 0.6 +noise Gaussian -quality 90 "$work/photo.jpg"
# Where and with what it was taken, as a phone leaves it: the copy goes out as a clean copy.
exiftool -q -overwrite_original -Make=Canon -Model="EOS R5" -GPSLatitudeRef=N -GPSLatitude=48.1 "$work/photo.jpg"

echo "bench_copy_photo: 4000x3000 JPEG of $(( $(stat -c %s "$work/photo.jpg") / 1024 )) KiB;" \
    "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$binary" >> "$work/orvane.log" 2>&1 &
app=$!
gdbus wait --session --timeout 30 app.orvane.Orvane.SearchProvider
wait_until_hanging "$work/shot.png"
cp "$work/photo.jpg" "$shots/Photo.jpg"
deadline=$(( $(now_ms) + 30000 ))
until [ "$(row_for "$shots/Photo.jpg")" = 1 ]; do
    [ "$(now_ms)" -lt "$deadline" ] || { echo "the photo never hung"; tail -20 "$work/orvane.log"; exit 1; }
    sleep 0.1
done

offers_png() { xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx 'image/png'; }
copy_and_wait() {
    "$binary" "orvane://copy-latest"
    local deadline=$(( $(now_ms) + 60000 ))
    until offers_png; do
        [ "$(now_ms)" -lt "$deadline" ] || { echo "the photo's PNG never came"; exit 1; }
        sleep 0.1
    done
}
# The first copy makes orvane the clipboard's owner; the ones measured replace its own copy.
copy_and_wait
# The same asking with nothing copied: what answering costs on this machine and X server anyway.
"$build/bin/orvane_bench_clipboard_answer" 10 > "$work/answers"
echo "  no copy: clipboard answers over 10 s: $(cat "$work/answers")"
for i in $(seq "$copies"); do
    "$build/bin/orvane_bench_clipboard_answer" 10 > "$work/answers" &
    asker=$!
    "$build/bin/orvane_bench_round_trips" 120 > "$work/trips" &
    trips=$!
    helpers+=("$asker" "$trips")
    sleep 1
    "$binary" "orvane://copy-latest"
    # The new copy replaces the last one at once; its PNG follows from a worker.
    deadline=$(( $(now_ms) + 5000 ))
    while offers_png && [ "$(now_ms)" -lt "$deadline" ]; do sleep 0.02; done
    deadline=$(( $(now_ms) + 60000 ))
    until offers_png; do
        [ "$(now_ms)" -lt "$deadline" ] || { echo "the photo's PNG never came"; exit 1; }
        sleep 0.05
    done
    # A paster takes the picture as PNG, then as the photo's own JPEG.
    png=$(xclip -o -selection clipboard -t image/png | wc -c)
    jpeg=$(xclip -o -selection clipboard -t image/jpeg | wc -c)
    sleep 1
    kill -TERM "$trips"
    wait "$asker" "$trips"
    echo "  copy $i (PNG of $(( png / 1024 )) KiB and JPEG of $(( jpeg / 1024 )) KiB read):" \
        "intent round trips $(cat "$work/trips"); clipboard answers $(cat "$work/answers")"
done
echo "  (target: slowest answer under 50 ms)  load after: $(cut -d' ' -f1-3 /proc/loadavg)"
