#!/bin/sh
set -eu

SRC_DIR="${1:-$HOME/Documents}"
DEST_DIR="/var/backups/home_$(date +%Y%m%d)"
KEEP_DAYS=30

log() {
    printf '%s %s\n' "$(date +%H:%M:%S)" "$*" >&2
}

mkdir -p "$DEST_DIR"
for dir in "$SRC_DIR"/*/; do
    name=$(basename "$dir")
    case "$name" in
        tmp_*|cache) log "skip $name"; continue ;;
        *)           log "copy $name" ;;
    esac
    tar -czf "$DEST_DIR/${name}.tar.gz" -C "$SRC_DIR" "$name"
done

find /var/backups -maxdepth 1 -name 'home_*' -mtime +"$KEEP_DAYS" -exec rm -rf {} +
log "done: $(du -sh "$DEST_DIR" | cut -f1)"
