#!/usr/bin/env bash
# Starts the real game in a window on a virtual display, clicks into it, and fails if it does not keep running.
# Usage: tools/window-check.sh [PRESET]
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
game=build/${1:-release}/bin/varnoth
data=$(mktemp -d)
log=$data/console.log
display=:$((90 + RANDOM % 100))

Xvfb "$display" -screen 0 1024x1280x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$game_pid" "$server" 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 1

DISPLAY=$display "$game" --data-dir "$data" --size 540x960 >"$log" 2>&1 &
game_pid=$!
sleep 5
window=$(DISPLAY=$display xdotool search --sync --name Varnoth | head -n 1)
DISPLAY=$display xdotool mousemove --window "$window" 270 480 click 1
sleep 2

if ! kill -0 "$game_pid" 2>/dev/null || grep -q '^exception:' "$log"; then
  echo "The game did not keep running in its window:" >&2
  tail -n 40 "$log" >&2
  exit 1
fi
resident=$(awk '/^VmRSS/ { print int($2 / 1024) }' "/proc/$game_pid/status")
echo "The game runs in a window and takes clicks, in $resident MB."
