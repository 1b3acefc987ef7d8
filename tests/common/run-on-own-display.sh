#!/usr/bin/env bash
# Runs a command on an X display of its own: a fresh Xvfb (OpenGL through Mesa llvmpipe, as on a
# user's machine), so that test processes running side by side share no pointer, focus or screen.
# Xvfb picks a free display number itself (-displayfd), which leaves no race between two starts.
set -uo pipefail
log=$(mktemp)
exec {numberfd}< <(exec Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp 2>"$log")
xvfb=$!
stop() {
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -f "$log"
}
trap stop EXIT
if ! read -r -t 60 -u "$numberfd" number; then
    echo "Xvfb did not start:" >&2
    cat "$log" >&2
    exit 1
fi
DISPLAY=":$number" "$@"
