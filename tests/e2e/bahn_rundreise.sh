#!/usr/bin/env bash
# A train whose timetable names its first station again as stop 3: the
# rail line of bahn_ecke.script with its set-up and arguments, where the
# timetable of the locomotive bought at A gets A again in row 3 before its
# "OK" (Return). Back at A from B it serves stop 3 and then stop 1 there,
# and runs on between the two stations, where it had stood at A for good.
# Usage: bahn_rundreise.sh PROGRAM DATA_DIR TESTLEVEL BAHN_ECKE_BASE
set -euo pipefail
programm=$1; daten=$2; testlevel=$3; basis=$4
source "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam/temp_ordner.sh"
ordner=$(temp_ordner)
trap 'rm -rf -- "$ordner"' EXIT
mkdir -p -- "$ordner/bewerb"
cp -r -- "$daten/bewerb/." "$ordner/bewerb/"
( cd -- "$ordner" && DATEN="$daten" TESTLEVEL="$testlevel" bash -- "$basis.setup" )

# Row 3's name on the timetable at 1024 x 768 is at 692 310, A's square on
# its map at 329 347. After the "OK" the train's place every 15 s for three
# minutes, long enough for several rounds.
{
  awk '/^key Return$/ {print "click 692 310"; print "wait 100"; print "click 329 347"; print "wait 100"; print; exit}
       {print}' "$basis.script"
  echo "wait 300"
  for _ in $(seq 12); do echo "wait 15000"; echo "zuege"; done
  echo "quit"
} > "$ordner/rundreise.script"
argumente=()
read -r -a argumente < "$basis.args"
( cd -- "$ordner" && "$programm" --headless --data "$daten" "${argumente[@]}" --script rundreise.script ) \
  > "$ordner/ausgabe" 2>&1 || { echo "the run failed"; cat "$ordner/ausgabe"; exit 1; }

# Its places and stops: the train comes to B (row 127) and back to A (row
# 121) again and again, and the last minute holds both.
mapfile -t zeilen < <(grep '^zug 1 ' "$ordner/ausgabe")
[ "${#zeilen[@]}" -eq 12 ] || { echo "expected 12 train lines:"; cat "$ordner/ausgabe"; exit 1; }
printf '%s\n' "${zeilen[@]}"
ys=$(printf '%s\n' "${zeilen[@]:8}" | awk '{print $6}' | sort -u | tr '\n' ' ')
stellen=$(printf '%s\n' "${zeilen[@]}" | awk '{print $4, $6, $8}' | uniq | wc -l)
if [ "$stellen" -lt 6 ]; then echo "the train stood still: $stellen places and stops"; exit 1; fi
case "$ys" in
  *121*127* | *127*121*) ;;
  *) echo "the last minute does not see it at both stations (rows $ys)"; exit 1 ;;
esac
echo ok
