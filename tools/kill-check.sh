#!/usr/bin/env bash
# Kills the game at random moments of play, saves and popups, and checks that each restart finds a save it can read:
# the last one, or else the one before it in the ring. Nothing that a player has may be set aside as unreadable.
# Usage: tools/kill-check.sh [KILLS] [PRESET]
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
kills=${1:-200}
drive=build/${2:-release}/bin/varnoth-drive
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

fail() {
  echo "After kill $kill: $*" >&2
  ls -la "$data" >&2
  exit 1
}

# The latest of the ring, by time of change.
previous_save() { ls -t "$data"/player-0[0-9][1-9].sav "$data"/player-010.sav 2>/dev/null | head -n 1; }

for kill in $(seq 1 "$kills"); do
  # Long enough never to end by itself; killed between its start and a second and a half of play.
  "$drive" --data-dir "$data" --seed "$kill" monkey --minutes 600 >/dev/null 2>&1 &
  game=$!
  sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
  [ $((RANDOM % 2)) = 0 ] && sleep 0.5
  kill -KILL "$game" 2>/dev/null || fail "the game had already stopped (wait status follows)"
  wait "$game" 2>/dev/null || true

  if compgen -G "$data/new_corrupt*" >/dev/null; then fail "a save was set aside as unreadable"; fi
  [ -f "$data/player.sav" ] || continue
  if ! "$drive" resave "$data/player.sav" "$data/check.sav" >/dev/null 2>&1; then
    previous=$(previous_save)
    [ -n "$previous" ] && "$drive" resave "$previous" "$data/check.sav" >/dev/null 2>&1 ||
      fail "neither the last save nor the one before it reads"
  fi
  rm -f "$data/check.sav"
done

# Each start clears what the kill before it left half written; only the last kill's may remain.
leftovers=$(find "$data" -name '.writing-*' | wc -l)
[ "$leftovers" -le 1 ] || fail "$leftovers half-written files were left behind"
echo "$kills kills: every restart found a save to read"
