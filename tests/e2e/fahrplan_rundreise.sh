#!/usr/bin/env bash
# The round trip a new player writes in the first game at 640 x 480: the
# first game's script plays up to its timetable's "OK" (the lines before its
# step 12), with the first terminal chosen again as stop 3 just before the
# "OK", so that the truck runs Nord, Ost, Nord. Back at the first terminal
# it serves stop 3 and then stop 1 there, and runs on: it sells again and
# again for a minute, where it had stood there for good after its first
# sale.
# Usage: fahrplan_rundreise.sh PROGRAM DATA_DIR FIRST_GAME_SCRIPT
set -euo pipefail
programm=$1; daten=$2; erstes_spiel=$3
source "$(dirname -- "${BASH_SOURCE[0]}")/erstes_spiel_weiter.sh"

# Row 3's name on the timetable is at 500 166, the first terminal's square
# on its map at 148 203 (cell 62 57, two pixels a cell from the map's corner
# at 20 86).
erstes_spiel_weiter "$programm" "$daten" "$erstes_spiel" rundreise 'click 500 166
wait 100
click 148 203
wait 100' <<'SKRIPT'
wait 6600
buchungen
wait 20000
buchungen
wait 20000
buchungen
wait 20000
buchungen
quit
SKRIPT

# The sales after the first one and every 20 s of the minute after it.
mapfile -t zeilen < <(grep '^buchungen' "$ordner/ausgabe" | tail -n 4)
wert() { local z=$1 name=$2; set -- $z; while [ $# -gt 1 ]; do [ "$1" = "$name" ] && { echo "$2"; return; }; shift; done; }
[ "${#zeilen[@]}" -eq 4 ] || { echo "no bookings printed:"; cat "$ordner/ausgabe"; exit 1; }
for i in 1 2 3; do
  vorher=$(wert "${zeilen[i - 1]}" verkauf)
  nachher=$(wert "${zeilen[i]}" verkauf)
  if [ -z "$vorher" ] || [ -z "$nachher" ] || [ "$nachher" -le "$vorher" ]; then
    echo "no sale in the 20 s before booking line $((i + 1)):"; printf '%s\n' "${zeilen[@]}"; exit 1
  fi
done
printf "%s\n" "${zeilen[@]}"; echo ok
