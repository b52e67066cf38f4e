#!/usr/bin/env bash
# The game in its window (SDL's dummy drivers) ended by a signal: a hang-up,
# a terminate and an interrupt each end it as its quit does, with exit code
# 0 and the options written, never on the spot. A hang-up that was ignored
# when the game started (nohup) leaves it running. Each game ends with this
# shell however the shell ends, also by a KILL of the shell alone (a
# timeout's), which no trap of it sees.
# Usage: signale.sh PROGRAM DATA_DIR
# With LANGSAMER_START=1 each started child keeps handlers that end it, as
# this shell's do, for a third of a second before it becomes the game, as
# on a busy machine: a signal sent before the game has taken it ends the
# child with 128 + the signal's number. With LEERLAUF=SECONDS the terminate
# comes only after the game has rested that long in its start menu, where
# nothing is due and it waits for input alone.
set -uo pipefail
programm=$1; daten=$2
source "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam/temp_ordner.sh"
ordner=$(temp_ordner) || exit 1
# The program as the system names a process running it.
programm_echt=$(readlink -f -- "$programm") || exit 1
pid=
trap '[ -n "$pid" ] && kill -KILL "$pid" 2> /dev/null; rm -rf -- "$ordner"' EXIT
fehler=0
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The bit of a signal in the mask of caught signals of /proc/PID/status.
faengt() {  # PID SIGNAL
  local maske
  maske=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2> /dev/null) || return 1
  [ -n "$maske" ] && (( (0x$maske >> ($(kill -l "$2") - 1)) & 1 ))
}
# Waits up to a minute for the process to end; false when it still runs.
endet() {  # PID
  local i
  for i in $(seq 1 600); do
    kill -0 "$1" 2> /dev/null || return 0
    sleep 0.1
  done
  return 1
}
# True once the process is the game: until its exec it is a copy of this
# shell, which catches a hang-up and a terminate for its own end.
ist_spiel() {  # PID
  [ "$(readlink "/proc/$1/exe" 2> /dev/null)" = "$programm_echt" ]
}
# Starts the game in a fresh game folder (the shell of a test run may
# ignore interrupts and hang-ups for its children: the game gets them as a
# terminal's game does, unless the arguments say otherwise) and waits up to
# a minute until the game takes the signal. The game is bound to this shell
# by the kernel's parent-death signal, set by setpriv (util-linux) in the
# child itself, which is this shell's own (the subshell becomes the game,
# so $! stays the game and its exit code this test's to read): once the
# shell is gone it gets a KILL, whatever it is at, since nothing of it is
# kept then. A child whose shell ended before the bond was set has another
# parent by then and never becomes the game.
starte() {  # FOLDER SIGNAL ENV-ARGUMENT...
  local spiel=$1 signal=$2 i
  shift 2
  mkdir -p -- "$spiel/bewerb"
  cp -r -- "$daten/bewerb/." "$spiel/bewerb/"
  (
    if [ "${LANGSAMER_START:-}" = 1 ]; then
      for s in HUP INT TERM; do trap "exit $((128 + $(kill -l "$s")))" "$s"; done
      sleep 0.3
    fi
    cd -- "$spiel" && exec setpriv --pdeathsig KILL -- sh -c '[ "$PPID" = "$1" ] && shift && exec "$@"' signale "$$" \
      env --default-signal=HUP,INT,TERM "$@" "$programm" --data "$daten" > aus 2> err
  ) &
  pid=$!
  for i in $(seq 1 600); do
    ist_spiel "$pid" && faengt "$pid" "$signal" && return 0
    kill -0 "$pid" 2> /dev/null || return 0
    sleep 0.1
  done
}

for signal in HUP TERM INT; do
  spiel="$ordner/$signal"
  starte "$spiel" "$signal"
  # The rest itself is what is tried here: there is nothing else to wait for.
  [ "$signal" = TERM ] && sleep "${LEERLAUF:-0}"
  kill -"$signal" "$pid"
  if ! endet "$pid"; then
    echo "SIG$signal: the game did not end"; fehler=1; kill -KILL "$pid"
  fi
  wait "$pid"; code=$?; pid=
  [ "$code" = 0 ] || { echo "SIG$signal: exit code $code, expected 0"; fehler=1; }
  grep -q '^\[OPTIONEN\]' "$spiel/korvat.ini" 2> /dev/null || { echo "SIG$signal: the options were not written"; fehler=1; }
  # Nothing on standard error: no sanitizer report on the way out.
  [ ! -s "$spiel/err" ] || { echo "SIG$signal: standard error:"; cat "$spiel/err"; fehler=1; }
done

# Under nohup a hang-up is no end; a terminate still is. The game takes the
# terminate once SDL has started, and the hang-up comes after that.
spiel="$ordner/nohup"
starte "$spiel" TERM --ignore-signal=HUP
kill -HUP "$pid"
sleep 1
kill -0 "$pid" 2> /dev/null || { echo "nohup: a hang-up ended the game"; fehler=1; }
kill -TERM "$pid"
endet "$pid" || { echo "nohup: the game did not end on a terminate"; fehler=1; kill -KILL "$pid"; }
wait "$pid"; code=$?; pid=
[ "$code" = 0 ] || { echo "nohup: exit code $code after a terminate, expected 0"; fehler=1; }

[ "$fehler" = 0 ] && echo ok
exit "$fehler"
