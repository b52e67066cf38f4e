#!/usr/bin/env bash
# The first game's truck at 640 x 480 after "Halt löschen": the first
# game's script plays up to its timetable's "OK" (the lines before its step
# 12); just after the first sale a click on the first terminal opens the
# standing truck's timetable, "Halt löschen" takes stop 1 (that terminal)
# out and "OK" sends the truck on with the factory's terminal as its one
# stop. There the truck stands; a click on it opens its timetable again,
# the first terminal becomes stop 2 with wood as its cargo, and after "OK"
# the truck drives on and sells again.
# Usage: fahrplan_halt_loeschen.sh PROGRAM DATA_DIR FIRST_GAME_SCRIPT
set -euo pipefail
programm=$1; daten=$2; erstes_spiel=$3
source "$(dirname -- "${BASH_SOURCE[0]}")/erstes_spiel_weiter.sh"

# The first terminal's middle is 433 252, the truck on the factory's
# terminal at 509 217. On the timetable "Halt löschen" is at 201 393, "OK"
# at 557 450, row 2's name at 500 98, the first terminal's square on the
# map at 148 203 (cell 62 57, two pixels a cell from the map's corner at
# 20 86), stop 2's cargo box at 356 129; in the picker the group
# "Rohstoffe" at 65 196 and "Holz" at 150 140.
erstes_spiel_weiter "$programm" "$daten" "$erstes_spiel" halt_loeschen <<'SKRIPT'
wait 6600
buchungen
click 433 252
wait 300
fenster
click 201 393
wait 300
click 557 450
wait 8300
click 509 217
wait 300
fenster
click 500 98
wait 300
click 148 203
wait 300
click 356 129
wait 300
click 65 196
wait 300
click 150 140
wait 300
click 557 450
buchungen
wait 20000
buchungen
quit
SKRIPT

# Both clicks opened the truck's timetable, not "LKW-Kauf".
fenster=$(grep '^fenster' "$ordner/ausgabe" | tail -n 2)
erwartet='fenster FS_FAHRPLAN_NEU 0 0 640 480 1
fenster FS_FAHRPLAN_NEU 0 0 640 480 1'
if [ "$fenster" != "$erwartet" ]; then
  echo "the clicks on the truck opened:"; echo "$fenster"; exit 1
fi
# The bookings after the first sale, after the second "OK" and 20 s later:
# the truck has sold once more since the second "OK".
mapfile -t zeilen < <(grep '^buchungen' "$ordner/ausgabe" | tail -n 3)
wert() { local z=$1 name=$2; set -- $z; while [ $# -gt 1 ]; do [ "$1" = "$name" ] && { echo "$2"; return; }; shift; done; }
nach_ok=$(wert "${zeilen[1]}" verkauf)
spaeter=$(wert "${zeilen[2]}" verkauf)
if [ -z "$nach_ok" ] || [ -z "$spaeter" ] || [ "$spaeter" -le "$nach_ok" ]; then
  echo "no sale in the 20 s after the second OK:"; printf '%s\n' "${zeilen[@]}"; exit 1
fi
if [ "$(wert "${zeilen[2]}" kasse)" = "$(wert "${zeilen[1]}" kasse)" ]; then
  echo "the cash stands still after the second OK:"; printf '%s\n' "${zeilen[@]}"; exit 1
fi
echo ok
