#!/usr/bin/env bash
# The displays the tests start (tests/gemeinsam/anzeige.sh): Xvfb runs on a
# number of the range kept for the tests and passes over the numbers whose
# display someone else holds, one whose server keeps its lock file and one
# whose server only listens (started without a lock). While it runs its
# lock file holds the number, so that a second taker gets another; at its
# end the number is free again. Skipped (77) without Xvfb.
set -euo pipefail
command -v Xvfb > /dev/null || { echo "Xvfb is missing: skipped"; exit 77; }
source "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam/temp_ordner.sh"
source "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam/anzeige.sh"
ordner=$(temp_ordner)
fremde=()
aufraeumen() {
  beende_xvfb
  local p
  for p in "${fremde[@]}"; do
    kill -TERM "$p" 2> /dev/null || true
    wait "$p" 2> /dev/null || true
  done
  rm -rf -- "$ordner"
}
trap aufraeumen EXIT

# Someone else's X server, started as a player starts one, on the first
# number from N on where nobody's is: sets fremd_nummer once it listens.
fremder_server() {  # N [OPTION...]
  local n=$1 i pid
  shift
  for ((; n <= ANZEIGE_LETZTE; n++)); do
    if [ -e "/tmp/.X$n-lock" ] || anzeige_hat_socket "$n"; then continue; fi
    Xvfb ":$n" -nolisten tcp "$@" > /dev/null 2>&1 &
    pid=$!
    fremde+=("$pid")
    for i in $(seq 1 1200); do
      kill -0 "$pid" 2> /dev/null || break
      if anzeige_hat_socket "$n"; then
        fremd_nummer=$n
        return 0
      fi
      sleep 0.1
    done
  done
  return 1
}

fremder_server "$ANZEIGE_ERSTE" || { echo "no server of someone else could be started"; exit 1; }
mit_sperre=$fremd_nummer
[ -e "/tmp/.X$mit_sperre-lock" ] || { echo "the plain server on :$mit_sperre keeps no lock file"; exit 1; }
fremder_server $((mit_sperre + 1)) -nolock || { echo "no server without a lock could be started"; exit 1; }
ohne_sperre=$fremd_nummer

starte_xvfb "$ordner" -screen 0 64x64x24 -nolisten tcp || exit 1
n=$xvfb_nummer
fehler=0
if [ "$n" -lt "$ANZEIGE_ERSTE" ] || [ "$n" -gt "$ANZEIGE_LETZTE" ]; then
  echo "Xvfb took :$n, outside the tests' range $ANZEIGE_ERSTE..$ANZEIGE_LETZTE"; fehler=1
fi
if [ "$n" = "$mit_sperre" ] || [ "$n" = "$ohne_sperre" ]; then
  echo "Xvfb took :$n, someone else's display"; fehler=1
fi
anzeige_hat_socket "$n" || { echo "nothing listens on :$n"; fehler=1; }
[ "$(cat "/tmp/.X$n-lock" 2> /dev/null)" = "$(anzeige_sperrtext)" ] ||
  { echo "the lock file of :$n does not name this test"; fehler=1; }

# A second taker gets another number, and gives it back.
nimm_anzeige || { echo "no second number"; exit 1; }
zweite=$anzeige_nummer
[ "$zweite" != "$n" ] || { echo "two takers share :$n"; fehler=1; }
gib_anzeige_frei "$zweite"
[ ! -e "/tmp/.X$zweite-lock" ] || { echo "the lock of :$zweite stayed"; fehler=1; }
# Another's lock is never given back as one's own.
gib_anzeige_frei "$mit_sperre"
[ -e "/tmp/.X$mit_sperre-lock" ] || { echo "the lock of someone else's :$mit_sperre was removed"; fehler=1; }

beende_xvfb
[ ! -e "/tmp/.X$n-lock" ] || { echo "the lock of :$n stayed after Xvfb's end"; fehler=1; }
if anzeige_hat_socket "$n"; then echo ":$n still listens after Xvfb's end"; fehler=1; fi

[ "$fehler" = 0 ] && echo ok
exit "$fehler"
