#!/usr/bin/env bash
# Measures what the windowed program costs while nothing happens: starts it
# under Xvfb, begins the prepared game with a click on "Neues Spiel", then
# reads the process's CPU time over SECONDS (10) with the mouse resting on the
# map, once running and once paused (key P). Prints one line per state with
# the share of one core in percent.
#   scripts/leerlauf_cpu.sh [BUILD_DIR] [SECONDS] [DISPLAY_NUMBER]
# BUILD_DIR (build) must hold montanor and its data set (target data).
# Needs Xvfb and xdotool (Debian: xvfb, xdotool).
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
bau=$(cd "${1:-$wurzel/build}" && pwd)
sekunden=${2:-10}
anzeige=":${3:-93}"
for werkzeug in Xvfb xdotool; do
  command -v "$werkzeug" > /dev/null || { echo "leerlauf_cpu: $werkzeug is missing" >&2; exit 2; }
done
[ -x "$bau/montanor" ] && [ -d "$bau/data" ] || { echo "leerlauf_cpu: no montanor with data in $bau" >&2; exit 2; }

ordner=$(mktemp -d)
xvfb_pid=""
spiel_pid=""
aufraeumen() {
  # The program writes its options when it ends: its folder goes after it.
  [ -n "$spiel_pid" ] && { kill "$spiel_pid" 2> /dev/null; wait "$spiel_pid" 2> /dev/null; } || true
  [ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2> /dev/null; wait "$xvfb_pid" 2> /dev/null; } || true
  rm -rf "$ordner"
}
trap aufraeumen EXIT

# The game window fills a desktop of its own size, so game pixels are screen pixels.
Xvfb "$anzeige" -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$anzeige"
for _ in $(seq 50); do xdotool getdisplaygeometry > /dev/null 2>&1 && break; sleep 0.1; done

mkdir -p "$ordner/bewerb"
cp "$bau/data/bewerb/"* "$ordner/bewerb/"
(cd "$ordner" && exec "$bau/montanor" --data "$bau/data" --size 1024x768 --seed 1 > "$ordner/ausgabe.txt" 2>&1) &
spiel_pid=$!

fenster=$(xdotool search --sync --onlyvisible --pid "$spiel_pid" 2> /dev/null | head -1)
sleep 2
# "Neues Spiel" of the start menu, which lies in the middle of the screen.
xdotool mousemove --window "$fenster" 750 497 click 1
sleep 3
# The mouse rests on the map, away from the edge zones.
xdotool mousemove --window "$fenster" 600 400

cpu_ticks() { awk '{print $14 + $15}' "/proc/$spiel_pid/stat"; }
miss() {
  local vorher nachher
  vorher=$(cpu_ticks)
  sleep "$sekunden"
  nachher=$(cpu_ticks)
  awk -v t=$((nachher - vorher)) -v hz="$(getconf CLK_TCK)" -v s="$sekunden" \
    'BEGIN { printf "%.1f", 100 * t / hz / s }'
}
[ -n "${LEERLAUF_BILD:-}" ] && import -window root "$LEERLAUF_BILD"
echo "running: $(miss) % of a core over $sekunden s"
xdotool key p
sleep 1
[ -n "${LEERLAUF_BILD:-}" ] && import -window root "${LEERLAUF_BILD%.png}_pause.png"
echo "paused: $(miss) % of a core over $sekunden s"
