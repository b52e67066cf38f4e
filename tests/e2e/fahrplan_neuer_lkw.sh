#!/usr/bin/env bash
# "Neuer LKW" on the first game's timetable at 640 x 480, then "OK" on
# "LKW-Kauf": the timetable comes back with the keys, and Enter is its "OK"
# again, as before the purchase screen: it closes the timetable and sends
# the truck off.
# Usage: fahrplan_neuer_lkw.sh PROGRAM DATA_DIR FIRST_GAME_SCRIPT
set -euo pipefail
programm=$1; daten=$2; erstes_spiel=$3
source "$(dirname -- "${BASH_SOURCE[0]}")/erstes_spiel_weiter.sh"

# On the timetable "Neuer LKW" is at 230 450; on "LKW-Kauf", "OK" at 202 394.
erstes_spiel_weiter "$programm" "$daten" "$erstes_spiel" neuer_lkw 'click 230 450
wait 300
fenster
click 202 394
wait 300
fenster
key Return
wait 300
fenster
wert vollbild_offen
quit' < /dev/null

# The purchase screen over the hidden timetable, then the timetable alone,
# then nothing.
fenster=$(grep -E '^(fenster|wert vollbild_offen)' "$ordner/ausgabe" | tail -n 3)
erwartet='fenster FS_FAHRZEUG_KAUF_LKW 0 0 640 480 1
fenster FS_FAHRPLAN_NEU 0 0 640 480 1
wert vollbild_offen 0'
if [ "$fenster" != "$erwartet" ]; then
  echo "after the purchase and Enter the screens were:"; echo "$fenster"; exit 1
fi
echo ok
