#!/usr/bin/env bash
# Measures what the windowed program costs while nothing happens: starts it
# under Xvfb with the music on (Audio=1) and, with the mouse resting, reads
# over SECONDS (10) each of
#   the start menu,
#   the prepared game running (after a click on "Neues Spiel"), the mouse on
#   the map, away from the edge zones,
#   the same game paused (key P),
#   a full screen over the paused game (the company statistics),
# then, the game going on, the chain of a new free game ("Neustart" and its
# "Ja"):
#   the new-game settings,
#   the player pop-up "Ihre Firma" over the fresh world,
#   the rival choice "Die Konkurrenz",
#   the start-year pop-up "Spielbeginn", read from 30 s after it opened, when
#   the pause between music tracks has long run out,
# how often the main thread woke (its voluntary context switches, from
# /proc/<pid>/task/<pid>/status) and the CPU time of the whole process. Prints
# one line per state: the wake-ups a second and the share of one core in
# percent. Last, in a second run of the program, it gives the median interval
# between the pictures the running game presents (the main thread's writes to
# the X server, one per picture, timed by strace, which stops the program at
# those writes only). The processor is named on the first line.
#   scripts/leerlauf_cpu.sh [BUILD_DIR] [SECONDS] [DISPLAY_NUMBER]
# BUILD_DIR (build) must hold montanor and its data set (target data); a
# Release build gives the figures the README quotes. LEERLAUF_KERN=N runs the
# program on core N alone (taskset), as the frame interval is meant: a core
# the program shares stretches it. LEERLAUF_BILD=x.png keeps a picture of
# each state (x_menue.png, x_spiel.png, x_pause.png, x_vollbild.png,
# x_einstellungen.png, x_firma.png, x_konkurrenz.png, x_spielbeginn.png).
# Without DISPLAY_NUMBER Xvfb takes a free one of the range kept for the
# tests (tests/gemeinsam/anzeige.sh); either way it ends with this script.
# Without a sound card SDL opens no audio device and the game runs silent;
# the music's clock runs all the same (it follows the game's clock, not the
# device), so the pauses between tracks fall due as with sound.
# SDL_AUDIODRIVER=dummy gives a device whose mixing thread counts in the CPU
# figures.
# Needs Xvfb and xdotool (Debian: xvfb, xdotool), strace for the frame
# interval, and imagemagick for the pictures.
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
bau=$(cd "${1:-$wurzel/build}" && pwd)
sekunden=${2:-10}
anzeige_wahl=${3:-}
for werkzeug in Xvfb xdotool; do
  command -v "$werkzeug" > /dev/null || { echo "leerlauf_cpu: $werkzeug is missing" >&2; exit 2; }
done
[ -x "$bau/montanor" ] && [ -d "$bau/data" ] || { echo "leerlauf_cpu: no montanor with data in $bau" >&2; exit 2; }
kern=()
[ -z "${LEERLAUF_KERN:-}" ] || kern=(taskset -c "$LEERLAUF_KERN")

# Below TMPDIR as the tests take it: absolute, whatever form TMPDIR has.
source "$wurzel/tests/gemeinsam/temp_ordner.sh"
source "$wurzel/tests/gemeinsam/anzeige.sh"
ordner=$(temp_ordner)
xvfb_pid=""
xvfb_nummer=""
spiel_pid=""
start_pid=""
# Ends the program and waits for it (and for strace before it).
beende() {
  if [ -n "$spiel_pid" ]; then kill "$spiel_pid" 2> /dev/null || true; fi
  if [ -n "$start_pid" ]; then wait "$start_pid" 2> /dev/null || true; fi
  spiel_pid=""
  start_pid=""
}
aufraeumen() {
  # The program writes its options when it ends: its folder goes after it.
  beende
  beende_xvfb
  rm -rf "$ordner"
}
trap aufraeumen EXIT

# The game window fills a desktop of its own size, so game pixels are screen pixels.
if [ -n "$anzeige_wahl" ]; then
  anzeige_gebunden Xvfb ":$anzeige_wahl" -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1
  xvfb_pid=$!
  export DISPLAY=":$anzeige_wahl"
  for _ in $(seq 50); do xdotool getdisplaygeometry > /dev/null 2>&1 && break; sleep 0.1; done
else
  starte_xvfb "$ordner" -screen 0 1024x768x24 -nolisten tcp
  export DISPLAY=":$xvfb_nummer"
fi

# Starts the program in a fresh folder, music on, with any command before it
# (strace); sets spiel_pid to the program's process and fenster to its window.
starte() {
  rm -rf "$ordner/lauf"
  mkdir -p "$ordner/lauf/bewerb"
  cp "$bau/data/bewerb/"* "$ordner/lauf/bewerb/"
  printf '[OPTIONEN]\nAudio=1\n' > "$ordner/lauf/korvat.ini"
  (cd "$ordner/lauf" && exec "$@" "${kern[@]}" "$bau/montanor" --data "$bau/data" --size 1024x768 --seed 1 \
    > "$ordner/lauf/ausgabe.txt" 2>&1) &
  start_pid=$!
  fenster=$(xdotool search --sync --onlyvisible --name "^Der Montanor$" 2> /dev/null | head -1)
  spiel_pid=$(xdotool getwindowpid "$fenster")
}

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
    'BEGIN { printf "%-15s %6.1f wake-ups a second, %5.2f %% of a core (%d wake-ups in %d s)\n", n ":", w / s, 100 * t / 1e9 / s, w, s }'
}
bild() { [ -z "${LEERLAUF_BILD:-}" ] || import -window root "${LEERLAUF_BILD%.png}_$1.png"; }
klicke() {
  xdotool mousemove --window "$fenster" "$1" "$2" click 1
  sleep "${3:-0.5}"
}
ruhe_maus() {
  xdotool mousemove --window "$fenster" 600 300
  sleep 1
}
# "Neues Spiel" of the start menu; the towns grow, then the game runs with
# the mouse on the map, away from the edge zones.
neues_spiel() {
  klicke 750 497 4
  xdotool mousemove --window "$fenster" 600 400
  sleep 1
}

echo "processor: $(awk -F': ' '/^model name/ {print $2; exit}' /proc/cpuinfo)"
starte
# The logo gives way to the start menu.
sleep 3
xdotool mousemove --window "$fenster" 600 400
sleep 1
bild menue
miss "start menu"

neues_spiel
bild spiel
miss "running game"

xdotool key p
sleep 1
bild pause
miss "paused game"

# A full screen over the paused game: the panel's statistics button and its
# first strip, "Statistik".
klicke 48 88
klicke 80 152 1
ruhe_maus
bild vollbild
miss "full screen"

# Enter closes the statistics, P lets the game go on; the game menu's
# "Neustart" asks the leave question, whose "Ja" opens the settings.
xdotool key Return
sleep 0.5
xdotool key p
sleep 0.5
klicke 16 56
klicke 80 172
klicke 643 403 1
ruhe_maus
bild einstellungen
miss "new-game setup"

# OK generates the world, and the player pop-up opens over it.
klicke 578 586 6
ruhe_maus
bild firma
miss "Ihre Firma"

klicke 594 484 1
ruhe_maus
bild konkurrenz
miss "Die Konkurrenz"

klicke 762 588 1
ruhe_maus
sleep 28
bild spielbeginn
miss "Spielbeginn"
beende

# The frame interval: the running game once more, its writes to the X
# server timed.
if ! command -v strace > /dev/null; then
  echo "frame interval: strace is missing" >&2
  exit 0
fi
starte strace -qq -f --seccomp-bpf -ttt -e trace=writev -o "$ordner/schreiben.txt"
sleep 3
neues_spiel
von=$(date +%s.%N)
sleep "$sekunden"
bis=$(date +%s.%N)
beende
awk -v von="$von" -v bis="$bis" '$2 >= von && $2 <= bis && $3 ~ /^writev\(/ {print $2}' "$ordner/schreiben.txt" |
  awk 'NR > 1 {printf "%.3f\n", ($1 - vorher) * 1000} {vorher = $1}' | sort -n |
  awk '{a[NR] = $1} END { if (NR == 0) { print "frame interval: no pictures presented"; exit }
         printf "frame interval: median %.1f ms between %d pictures presented in %d s (designed: 26 ms)\n",
                (a[int((NR + 1) / 2)] + a[int(NR / 2) + 1]) / 2, NR + 1, s }' s="$sekunden"
