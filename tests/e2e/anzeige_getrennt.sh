#!/usr/bin/env bash
# The game in a window on an X server of its own, its display lost while the
# January autosave is on its way to disk: the game ends with exit code 1 and
# the X library's message, the autosave new and whole, nothing left beside
# it. The game talks to the server through anzeige_trenner, which breaks the
# connection the moment the autosave's side file appears, so that the game's
# next write to its display fails with a broken pipe (the end's other way, a
# read that finds the connection closed, stays shut); where strace can
# trace the game, each flush to the disk is held for two seconds, so the
# cut always finds the autosave unfinished. Xvfb and the relay take their
# display numbers from the range kept for the tests (600..999, see
# tests/gemeinsam/anzeige.sh), never :0 or another that someone's display may
# want, and end with the test's shell however it ends.
# Usage: anzeige_getrennt.sh PROGRAM DATA_DIR ANZEIGE_TRENNER
# Needs Xvfb and xdotool; without them it is skipped (exit code 77).
set -uo pipefail
programm=$1; daten=$2; trenner=$3
for werkzeug in Xvfb xdotool; do
  command -v "$werkzeug" > /dev/null || { echo "$werkzeug is missing: skipped"; exit 77; }
done
source "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam/temp_ordner.sh"
source "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam/anzeige.sh"
ordner=$(temp_ordner) || exit 1
spiel="$ordner/spiel"
xvfb_pid=; xvfb_nummer=; trenner_pid=; trenner_nummer=; pid=
aufraeumen() {
  [ -n "$pid" ] && kill -KILL "$pid" 2> /dev/null
  [ -n "$trenner_pid" ] && { kill -TERM "$trenner_pid" 2> /dev/null; wait "$trenner_pid"; }
  [ -n "$trenner_nummer" ] && gib_anzeige_frei "$trenner_nummer"
  beende_xvfb
  rm -rf -- "$ordner"
}
trap aufraeumen EXIT
# Waits up to two minutes for a first line in FILE, and prints it.
erste_zeile() {  # FILE PID
  local i
  for i in $(seq 1 1200); do
    [ "$(wc -l < "$1")" -ge 1 ] && { head -n 1 -- "$1"; return 0; }
    kill -0 "$2" 2> /dev/null || return 1
    sleep 0.1
  done
  return 1
}

# A free game on a generated world in its last December days, as the
# prepared level that "Neues Spiel" opens; no options written yet.
mkdir -p -- "$spiel/bewerb"
cp -r -- "$daten/bewerb/." "$spiel/bewerb/"
printf 'welt 5\nsetze monat 11\nwait 45000\nsave 0\n' > "$ordner/dezember.script"
( cd -- "$spiel" && "$programm" --headless --data "$daten" --script "$ordner/dezember.script" ) > "$ordner/dezember.aus" 2>&1 ||
  { echo "the December game was not made:"; cat "$ordner/dezember.aus"; exit 1; }
mv -- "$spiel/bewerb/0.lvl" "$spiel/bewerb/bewerb.lvl"
rm -f -- "$spiel/bewerb/0.dir" "$spiel/korvat.ini" "$spiel/bewerb/autosave.lvl"

starte_xvfb "$ordner" -screen 0 1024x768x24 -nolisten tcp || exit 1
server=$xvfb_nummer
nimm_anzeige trenner_nummer || { echo "no free display number for anzeige_trenner"; exit 1; }
anzeige_gebunden "$trenner" "$server" "$trenner_nummer" "$spiel/bewerb" autosave.lvl.tmp > "$ordner/trenner"
trenner_pid=$!
anzeige=$(erste_zeile "$ordner/trenner" "$trenner_pid") || { echo "anzeige_trenner did not start"; exit 1; }

halten=()
if command -v strace > /dev/null && strace -f -qq -o /dev/null true 2> /dev/null; then
  halten=(strace -f -qq --seccomp-bpf -o /dev/null -e trace=fsync -e inject=fsync:delay_enter=2s)
fi
# The game runs without LeakSanitizer: its end by exit() from inside the X
# library leaves the libraries below the game as they are (the system bus's
# buffers among them), and its look at the threads cannot work while strace
# traces them. e2e.anzeige_weg looks for leaks of the game's own at such an
# end.
asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# The game gets the default of a broken pipe's signal, whatever the shell
# that runs the test does with it; its standard error goes to its file
# inside the trace, so that what strace may have to say stays apart.
(
  cd -- "$spiel" && exec env -u WAYLAND_DISPLAY --default-signal=PIPE DISPLAY=":$anzeige" SDL_VIDEODRIVER=x11 \
    SDL_AUDIODRIVER=dummy ASAN_OPTIONS="$asan" "${halten[@]}" sh -c 'exec "$@" > aus 2> err' sh "$programm" --data "$daten" \
    --size 1024x768 2> "$ordner/strace"
) &
pid=$!
# "Neues Spiel" of the start menu: a click sent as soon as the window shows
# waits until the game, its start done, reads its input at the menu.
fenster=$(DISPLAY=":$server" timeout 120 xdotool search --sync --onlyvisible --name '^Der Montanor$' | head -n 1)
[ -n "$fenster" ] || { echo "the game's window did not show"; exit 1; }
DISPLAY=":$server" xdotool mousemove --window "$fenster" 750 497 click 1

# The game ends by itself once its connection broke: up to two minutes for
# the January to come and the autosave to be finished.
for i in $(seq 1 1200); do
  kill -0 "$pid" 2> /dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2> /dev/null && { echo "the game did not end"; cat -- "$ordner/trenner"; exit 1; }
wait "$pid"; code=$?; pid=
fehler=0
grep -qx getrennt "$ordner/trenner" || { echo "the connection was never broken"; fehler=1; }
[ "$code" = 1 ] || { echo "exit code $code, expected 1 (141: ended by the broken pipe's signal)"; fehler=1; }
# One line, the X library's, naming the display: no sanitizer report.
if [ "$(wc -l < "$spiel/err")" != 1 ] || ! grep -q ":$anzeige\b" "$spiel/err"; then
  echo "standard error is not the X library's one line:"; cat -- "$spiel/err"; fehler=1
fi
# The autosave is there, nothing is left beside it, and the game loads it.
[ -f "$spiel/bewerb/autosave.lvl" ] || { echo "no autosave"; fehler=1; }
[ -z "$(find "$spiel" -name '*.tmp*')" ] || { echo "left beside a file:"; find "$spiel" -name '*.tmp*'; fehler=1; }
printf 'welt 1\nload 10\n' > "$ordner/laden.script"
( cd -- "$spiel" && "$programm" --headless --data "$daten" --script "$ordner/laden.script" ) > "$ordner/laden" 2>&1
grep -qx 'loaded 10' "$ordner/laden" || { echo "the autosave does not load:"; cat -- "$ordner/laden"; fehler=1; }

[ "$fehler" = 0 ] && echo ok
exit "$fehler"
