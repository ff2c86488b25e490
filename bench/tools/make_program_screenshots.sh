#!/usr/bin/env bash
# Makes screenshots of real programs drawn by a real X server, for bench_reading_burst.sh: xterm
# showing man pages (and source files in less) in several fonts, sizes and colours, whole screens and
# windows; mousepad with source files; Firefox ESR (headless) with the HTML pages of installed
# documentation. Each is a different page, as a burst of a person's screenshots is.
# Usage: bench/tools/make_program_screenshots.sh FOLDER [COUNT]   (COUNT 100; needs Xvfb, xterm,
# xdotool and ImageMagick's import; mousepad and firefox-esr when installed)
set -euo pipefail
out=$(realpath -m "$1")
count=${2:-100}
mkdir -p "$out"
work=$(mktemp -d)
xvfb=""
# Mousepad's session bus and what it starts by activation (keyring, settings, the desktop portals,
# which mount a folder of the home) outlive a killed editor: ended at the end by their home, which
# is ours alone.
end_session_helpers() {
    local pid
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        [ "$pid" != $$ ] || continue
        { tr '\0' '\n' < "/proc/$pid/environ"; } 2>/dev/null | grep -qx "HOME=$work/home" && kill "$pid" 2>/dev/null || true
    done
    sleep 0.5
    ! grep -q " $work/home/.cache/doc " /proc/mounts || fusermount -u "$work/home/.cache/doc" 2>/dev/null || true
}
trap 'end_session_helpers; [ -z "$xvfb" ] || kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" LESS= LESSHISTFILE=- MANWIDTH=
mkdir -p "$HOME" "$XDG_CONFIG_HOME"

made=0
# The next screenshot's file; $made counts it once it is there.
shot() { printf '%s/program-%03d.png' "$out" $(( made + 1 )); }
taken() { [ -s "$(shot)" ] && made=$(( made + 1 )); }
# Grabs the window titled $1 once it has drawn: the window itself, or the whole screen with `root`.
grab() { # <title> <window|root>
    local id
    id=$(timeout 20 xdotool search --sync --name "^$1\$" | head -1) || return 1
    sleep "${settle:-1.2}"
    if [ "$2" = root ]; then import -window root "$(shot)"; else import -window "$id" "$(shot)"; fi
    taken
}

fonts=("DejaVu Sans Mono" "Nimbus Mono PS" "Liberation Mono" "DejaVu Sans Mono")
sizes=(9 10 11 12 13 14)
colours=("white black" "#1e1e1e #d4d4d4" "#f4ecd8 #3a2f20" "black #33ff66" "#002b36 #93a1a1" "white #202020")
geometries=("100x40" "140x50" "88x36" "120x45" "80x30" "160x52")
# Pages of programs and functions a person reads, in a fixed order so that runs read the same pages.
pages=(bash ls grep sed gawk find tar ssh git make less man cp curl wget python3 xterm sqlite3 tesseract
       ffmpeg convert printf malloc pthread_create strftime open socket mmap signal fork execve dpkg
       apt-get systemctl journalctl cmake ninja valgrind perl top ps kill xargs sort uniq cut tr date df
       du mount ip chmod chown ln tee head tail diff patch vim zip unzip gzip xz ssh-keygen openssl gpg
       env nice time fopen fprintf memcpy strtol qsort regcomp getaddrinfo poll epoll_wait select
       clock_gettime dlopen stat readdir)
mapfile -t sources < <(ls /usr/include/*.h | LC_ALL=C sort | awk 'NR % 3 == 1')

term() { # <index> <title> <command>
    local i=$1 title=$2 command=$3
    local colour=(${colours[i % ${#colours[@]}]})
    xterm -T "$title" -fa "${fonts[i % ${#fonts[@]}]}" -fs "${sizes[i % ${#sizes[@]}]}" \
        -geometry "${geometries[i % ${#geometries[@]}]}" -bg "${colour[0]}" -fg "${colour[1]}" +sb -bw 0 -b 4 \
        -e sh -c "$command; sleep 60" &
    local pid=$!
    # One in three whole screens, as a screenshot of the screen has them.
    grab "$title" "$( [ $(( i % 3 )) -eq 0 ] && echo root || echo window )" || true
    kill $pid 2>/dev/null || true
    wait $pid 2>/dev/null || true
}

mousepads=$(( count / 8 ))
firefoxes=0
command -v firefox-esr >/dev/null && firefoxes=$(( count / 8 ))
command -v mousepad >/dev/null || mousepads=0
terms=$(( count - mousepads - firefoxes ))

i=0 page=0 source=0
while [ "$made" -lt "$terms" ]; do
    i=$(( i + 1 ))
    if [ $(( i % 5 )) -eq 0 ]; then
        file=${sources[source % ${#sources[@]}]}; source=$(( source + 1 ))
        term "$i" "shot-$i" "less -N '$file'"
    else
        name=${pages[page % ${#pages[@]}]}; page=$(( page + 1 ))
        man -w "$name" >/dev/null 2>&1 || continue
        # Some pages further down, as a person scrolls before a screenshot.
        term "$i" "shot-$i" "man -P 'less +$(( (i * 7) % 40 + 1 ))' '$name' 2>/dev/null"
    fi
done

if [ "$mousepads" -gt 0 ]; then
    mkdir -p "$work/edit"
    # No session bus: what a bus would start for the editor outlives it.
    unset DBUS_SESSION_BUS_ADDRESS
    for n in $(seq "$mousepads"); do
        file=${sources[(source + n * 5) % ${#sources[@]}]}
        copy="$work/edit/$(basename "$file" .h)-$n.c"
        cp "$file" "$copy"
        NO_AT_BRIDGE=1 GTK_USE_PORTAL=0 mousepad --disable-server "$copy" >/dev/null 2>&1 &
        pid=$!
        settle=2.5 grab ".*$(basename "$copy") - Mousepad" "$( [ $(( n % 2 )) -eq 0 ] && echo root || echo window )" || true
        kill $pid 2>/dev/null || true
        wait $pid 2>/dev/null || true
    done
fi

if [ "$firefoxes" -gt 0 ]; then
    mapfile -t documents < <(find /usr/share/doc -name '*.html' -size +4k 2>/dev/null | LC_ALL=C sort | awk 'NR % 7 == 1')
    mkdir -p "$work/ff"
    for n in $(seq "$firefoxes"); do
        [ "${#documents[@]}" -gt 0 ] || break
        document=${documents[n % ${#documents[@]}]}
        timeout 60 firefox-esr --headless --no-remote --profile "$work/ff" --window-size=1440,900 \
            --screenshot "$(shot)" "file://$document" >/dev/null 2>&1 || true
        taken || true
    done
fi

# Fill up with more terminals where a program was missing or failed.
while [ "$made" -lt "$count" ]; do
    i=$(( i + 1 )); name=${pages[page % ${#pages[@]}]}; page=$(( page + 1 ))
    man -w "$name" >/dev/null 2>&1 || continue
    term "$i" "shot-$i" "man '$name' 2>/dev/null"
done
echo "make_program_screenshots: $(ls "$out"/*.png | wc -l) screenshots in $out" >&2
