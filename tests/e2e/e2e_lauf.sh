#!/usr/bin/env bash
# Runs one end-to-end script through the headless driver in a fresh game
# folder. Usage: e2e_lauf.sh PROGRAM DATA_DIR TEST_BASE (without extension)
set -euo pipefail
programm=$1; daten=$2; basis=$3
source "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam/temp_ordner.sh"
ordner=$(temp_ordner)
trap 'rm -rf -- "$ordner"' EXIT
mkdir -p -- "$ordner/bewerb"
if [ -d "$daten/bewerb" ]; then cp -r -- "$daten/bewerb/." "$ordner/bewerb/"; fi
# The set-up and the check know a process that runs as long as the test,
# this runner: $LAUF_PID.
if [ -f "$basis.setup" ]; then ( cd -- "$ordner" && DATEN="$daten" LAUF_PID=$$ bash -- "$basis.setup" ); fi
argumente=()
[ -f "$basis.args" ] && read -r -a argumente < "$basis.args"
set +e
( cd -- "$ordner" && "$programm" --headless --data "$daten" "${argumente[@]}" --script "$basis.script" ) > "$ordner/.ausgabe" 2> "$ordner/.fehler"
code=$?
set -e
# NAME.zweimal: the script runs a second time in another fresh folder and
# must print exactly the same lines (a seeded run repeats itself).
if [ -f "$basis.zweimal" ]; then
  zweiter=$(temp_ordner)
  trap 'rm -rf -- "$ordner" "$zweiter"' EXIT
  mkdir -p -- "$zweiter/bewerb"
  if [ -d "$daten/bewerb" ]; then cp -r -- "$daten/bewerb/." "$zweiter/bewerb/"; fi
  ( cd -- "$zweiter" && "$programm" --headless --data "$daten" "${argumente[@]}" --script "$basis.script" ) > "$zweiter/.ausgabe" 2>&1 || true
  if ! cmp -s "$ordner/.ausgabe" "$zweiter/.ausgabe"; then
    echo "the second run printed something else:"; diff "$ordner/.ausgabe" "$zweiter/.ausgabe" | head -20; exit 1
  fi
fi
erwartet_code=0
[ -f "$basis.code" ] && erwartet_code=$(cat "$basis.code")
if [ "$code" != "$erwartet_code" ]; then
  echo "exit code $code, expected $erwartet_code"; cat "$ordner/.ausgabe"; cat "$ordner/.fehler"; exit 1
fi
if [ -f "$basis.expect" ]; then
  # every expected line must appear, in order
  zeile_nr=0
  while IFS= read -r erwartet || [ -n "$erwartet" ]; do
    [ -z "$erwartet" ] && continue
    gefunden=$(tail -n +$((zeile_nr + 1)) "$ordner/.ausgabe" | grep -n -F -x -m1 -- "$erwartet" | cut -d: -f1 || true)
    if [ -z "$gefunden" ]; then
      echo "missing output line: $erwartet"; echo "--- output:"; cat "$ordner/.ausgabe"; exit 1
    fi
    zeile_nr=$((zeile_nr + gefunden))
  done < "$basis.expect"
fi
if [ -f "$basis.check" ]; then
  # Every line of a check counts: it runs with -e, and `nicht CMD` stands
  # for "CMD must fail" (a line starting with `!` would never stop it). A
  # check may run the program again ($PROGRAMM with $DATEN) in the folder,
  # on the test's own script ($SKRIPT) or on one made from it.
  ( cd -- "$ordner" && AUSGABE="$ordner/.ausgabe" PROGRAMM="$programm" DATEN="$daten" SKRIPT="$basis.script" LAUF_PID=$$ bash -e -c '
      nicht() { if "$@"; then echo "should not hold: $*"; return 1; fi; }
      source "$1"' check "$basis.check" ) || { echo "check failed"; cat "$ordner/.ausgabe"; exit 1; }
fi
echo "ok"
