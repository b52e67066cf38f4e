#!/usr/bin/env bash
# A click on the first game's truck just after it left the first terminal,
# at 640 x 480: the first game's script plays up to its timetable's "OK"
# (the lines before its step 12); a second later the truck has left its bay
# but its picture still covers the bay's cell, and a click there opens the
# truck's timetable and nothing else: no "LKW-Kauf" of the free bay under
# it. Enter, the timetable's "OK", closes it with no screen left, the cash
# as it was and no further truck.
# Usage: lkw_ueber_freier_bucht.sh PROGRAM DATA_DIR FIRST_GAME_SCRIPT
set -euo pipefail
programm=$1; daten=$2; erstes_spiel=$3
source "$(dirname -- "${BASH_SOURCE[0]}")/erstes_spiel_weiter.sh"

# The first terminal is cell 62 57, its middle at 433 252; a second after
# "OK" the truck's picture lies over 439 249, still on that cell.
erstes_spiel_weiter "$programm" "$daten" "$erstes_spiel" ueber_freier_bucht <<'SKRIPT'
wait 1000
wert kasse
wert fahrzeuge
click 439 249
wait 300
karte
fenster
wert kasse
key Return
wert kasse
wert fahrzeuge
wait 300
fenster
quit
SKRIPT

# What the first game's part printed is left out: from the first `wert` on.
gesehen=$(grep -E '^(fenster|wert|karte)' "$ordner/ausgabe" | sed -n '/^wert kasse /,$p')
kasse=$(grep -m1 '^wert kasse ' <<< "$gesehen" | cut -d' ' -f3)
[ -n "$kasse" ] || { echo "no cash printed"; cat "$ordner/ausgabe"; exit 1; }
# The click picked the terminal's cell, under the truck's picture.
karte=$(grep '^karte' <<< "$gesehen")
case $karte in
  *" feld 62 57") ;;
  *) echo "the click did not pick the terminal's cell: $karte"; exit 1 ;;
esac
erwartet="wert kasse $kasse
wert fahrzeuge 1
fenster FS_FAHRPLAN_NEU 0 0 640 480 1
wert kasse $kasse
wert kasse $kasse
wert fahrzeuge 1"
gesehen=$(grep -v '^karte' <<< "$gesehen")
if [ "$gesehen" != "$erwartet" ]; then
  echo "the click on the truck over its free bay left:"; echo "$gesehen"; echo "--- expected:"; echo "$erwartet"
  exit 1
fi
echo ok
