#!/usr/bin/env bash
# Measures what the windowed program costs while nothing happens: starts it
# under Xvfb and, with the mouse resting, reads over SECONDS (10) each of
#   the start menu,
#   the prepared game running (after a click on "Neues Spiel"), the mouse on
#   the map, away from the edge zones,
#   the same game paused (key P),
#   a full screen over the paused game (the company statistics),
# how often the main thread woke (its voluntary context switches, from
# /proc/<pid>/task/<pid>/status) and the CPU time of the whole process. Prints
# one line per state: the wake-ups a second and the share of one core in
# percent. The processor is named on the first line.
#   scripts/leerlauf_cpu.sh [BUILD_DIR] [SECONDS] [DISPLAY_NUMBER]
# BUILD_DIR (build) must hold montanor and its data set (target data); a
# Release build gives the figures the README quotes. LEERLAUF_BILD=x.png
# keeps a picture of each state (x_menue.png, x_spiel.png, x_pause.png,
# x_vollbild.png).
# Needs Xvfb and xdotool (Debian: xvfb, xdotool), and imagemagick for the pictures.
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

# Wake-ups: the main thread's voluntary context switches, each a return
# from a wait: the loop's rests, and the wait for the X server's answer to
# each picture presented. CPU: the run time of every thread in nanoseconds.
wachzahl() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$spiel_pid/task/$spiel_pid/status"; }
laufzeit_ns() { cat "/proc/$spiel_pid/task/"*/schedstat 2> /dev/null | awk '{s += $1} END {printf "%.0f", s}'; }
miss() {
  local name=$1 w0 w1 t0 t1
  kill -0 "$spiel_pid" 2> /dev/null || { echo "leerlauf_cpu: the program ended before \"$name\"" >&2; exit 1; }
  w0=$(wachzahl)
  t0=$(laufzeit_ns)
  sleep "$sekunden"
  w1=$(wachzahl)
  t1=$(laufzeit_ns)
  awk -v n="$name" -v w=$((w1 - w0)) -v t=$((t1 - t0)) -v s="$sekunden" \
    'BEGIN { printf "%-14s %6.1f wake-ups a second, %5.2f %% of a core (%d wake-ups in %d s)\n", n ":", w / s, 100 * t / 1e9 / s, w, s }'
}
bild() { [ -z "${LEERLAUF_BILD:-}" ] || import -window root "${LEERLAUF_BILD%.png}_$1.png"; }

echo "processor: $(awk -F': ' '/^model name/ {print $2; exit}' /proc/cpuinfo)"
# The logo gives way to the start menu.
sleep 3
xdotool mousemove --window "$fenster" 600 400
sleep 1
bild menue
miss "start menu"

# "Neues Spiel" of the start menu; the towns grow, then the game runs.
xdotool mousemove --window "$fenster" 750 497 click 1
sleep 4
xdotool mousemove --window "$fenster" 600 400
sleep 1
bild spiel
miss "running game"

xdotool key p
sleep 1
bild pause
miss "paused game"

# A full screen over the paused game: the panel's statistics button and its
# first strip, "Statistik".
xdotool mousemove --window "$fenster" 48 88 click 1
sleep 0.5
xdotool mousemove --window "$fenster" 80 152 click 1
sleep 1
xdotool mousemove --window "$fenster" 600 300
sleep 1
bild vollbild
miss "full screen"
