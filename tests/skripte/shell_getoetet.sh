#!/usr/bin/env bash
# Test scripts killed outright while what they started runs, their shell
# alone (a timeout's KILL, which no trap of it sees): nothing they started
# runs on. The display range test, with the two displays it plays as
# someone else's running; the signal test, with its game running; and the
# signal test slow to start its game (LANGSAMER_START), killed while its
# child is still a copy of its shell, before the child is bound: the child
# never becomes the game. Each script runs as ctest runs it, and the
# process killed is its shell; it is stopped first, so that everything
# below it at the kill is known, and each of those must end.
#   shell_getoetet.sh PROGRAM DATA_DIR ANZEIGE_TRENNER
set -euo pipefail
programm=$1; daten=$2; trenner=$3
tests=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
source "$tests/gemeinsam/temp_ordner.sh"
source "$tests/gemeinsam/anzeige.sh"
source "$tests/gemeinsam/prozesse.sh"
ordner=$(temp_ordner)
trap 'rm -rf -- "$ordner"' EXIT
# The killed scripts' scratch folders, which their traps never clear, go
# with this test's.
mkdir -- "$ordner/tmp"

# The children of PID that run EXE, counted.
kinder_mit() {  # PID EXE
  local p zahl=0
  for p in $(prozess_kinder "$1"); do
    [ "$(readlink "/proc/${p%%:*}/exe" 2> /dev/null)" != "$2" ] || zahl=$((zahl + 1))
  done
  echo "$zahl"
}
# What each case waits for before the kill, given the script's shell.
xvfb=$(command -v Xvfb) && xvfb=$(readlink -f -- "$xvfb") || xvfb=""
spiel=$(readlink -f -- "$programm")
zwei_fremde() { [ "$(kinder_mit "$1" "$xvfb")" -ge 2 ]; }
spiel_laeuft() { [ "$(kinder_mit "$1" "$spiel")" -ge 1 ]; }
gehalten() { [ -e "$ordner/gehalten" ]; }

# The pause of the slow child (sleep 0.3), found first on the PATH: it says
# so and holds the child while the child's parent is the script's shell,
# and lets it go on once the shell is gone. Any other sleep is the real one.
halter=$ordner/halter
mkdir -- "$halter"
{
  echo '#!/usr/bin/env bash'
  printf 'echt=%q gehalten=%q\n' "$(command -v sleep)" "$ordner/gehalten"
  cat << 'ENDE'
[ "$*" = 0.3 ] || exec "$echt" "$@"
eltern() { local s; read -r s 2> /dev/null < "/proc/$1/stat" || return 1; s=(${s##*) }); echo "${s[1]}"; }
shell=$(eltern "$PPID") || exit 0
: > "$gehalten"
while [ "$(eltern "$PPID")" = "$shell" ]; do "$echt" 0.05; done
ENDE
} > "$halter/sleep"
chmod +x -- "$halter/sleep"

# Those of the processes PID:START... that run, in laeuft, once they all
# ended or after TIMES tenths of a second.
warte_auf_ende() {  # TIMES PID:START...
  local mal=$1 i p
  shift
  for i in $(seq 1 "$mal"); do
    laeuft=()
    for p in "$@"; do
      if laeuft_noch "${p%%:*}" "${p#*:}"; then laeuft+=("$p"); fi
    done
    [ ${#laeuft[@]} -gt 0 ] || return 0
    sleep 0.1
  done
}

# Starts SCRIPT (in the environment NAME=VALUE...), waits until BEREIT
# says that what it started runs, and kills its shell. The script is bound
# to this test as the scripts bind what they start: it gets a terminate
# when this test ends, however this test ends.
fall() (  # WHAT BEREIT [NAME=VALUE...] -- SCRIPT [ARGUMENT...]
  was=$1 bereit=$2
  shift 2
  umgebung=()
  while [ "$1" != -- ]; do umgebung+=("$1"); shift; done
  shift
  anzeige_gebunden env -u LANGSAMER_START TMPDIR="$ordner/tmp" "${umgebung[@]}" "$@" < /dev/null > "$ordner/aus" 2>&1
  shell=$!
  for i in $(seq 1 1200); do
    ! "$bereit" "$shell" || break
    prozess_start "$shell" > /dev/null || break
    sleep 0.1
  done
  if ! "$bereit" "$shell"; then
    echo "$was: never came; the script said:"
    cat -- "$ordner/aus"
    kill -TERM "$shell" 2> /dev/null || true
    wait "$shell" || true
    exit 1
  fi
  kill -STOP "$shell"
  unten=($(nachkommen "$shell"))
  kill -KILL "$shell"
  wait "$shell" 2> /dev/null || true
  warte_auf_ende 1200 "${unten[@]}"
  gib=0
  if [ ${#laeuft[@]} -gt 0 ]; then
    gib=1
    for p in "${laeuft[@]}"; do
      echo "$was: runs on after a KILL of the script's shell: $(tr '\0' ' ' < "/proc/${p%%:*}/cmdline" 2> /dev/null)"
      # A terminate first, so that a display clears its lock and its
      # socket; a KILL to what it does not end.
      kill -TERM "${p%%:*}" 2> /dev/null || true
    done
    warte_auf_ende 100 "${laeuft[@]}"
    for p in "${laeuft[@]}"; do kill -KILL "${p%%:*}" 2> /dev/null || true; done
  fi
  # The locks the killed shell took for its displays, naming it.
  for sperre in /tmp/.X*-lock /tmp/.tX*-lock; do
    if [ "$(cat -- "$sperre" 2> /dev/null)" = "$(printf '%10d\n' "$shell")" ]; then rm -f -- "$sperre"; fi
  done
  rm -f -- "$ordner/gehalten"
  exit "$gib"
)

fehler=0
signale=$tests/e2e/signale.sh
if [ -n "$xvfb" ]; then
  fall "someone else's displays of the display range test" zwei_fremde -- \
    "$tests/skripte/anzeige_bereich.sh" "$trenner" || fehler=1
else
  echo "Xvfb is missing: the display range test is left out"
fi
fall "the game of the signal test" spiel_laeuft -- "$signale" "$programm" "$daten" || fehler=1
fall "the signal test's child held before it became the game" gehalten LANGSAMER_START=1 PATH="$halter:$PATH" -- \
  "$signale" "$programm" "$daten" || fehler=1

[ "$fehler" = 0 ] && echo ok
exit "$fehler"
