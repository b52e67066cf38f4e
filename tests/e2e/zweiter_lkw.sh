#!/usr/bin/env bash
# A further truck on the first game's first terminal, at 640 x 480, as the
# README's step 9 tells it: the first game's script plays up to its
# timetable's "OK" (the lines before its step 12), then
# - while the first truck stands on the terminal, a click on the terminal
#   beside the truck opens nothing, and a click on the truck opens its
#   timetable, not "LKW-Kauf"; "Abbruch" closes it;
# - once the truck has driven on, the terminal opens "LKW-Kauf", and the
#   new truck's timetable opens with the first one's stops and cargo;
# - after a save and a load, the next truck bought there opens with stop 1
#   only: stop 2's row is as empty as stop 3's.
# Usage: zweiter_lkw.sh PROGRAM DATA_DIR FIRST_GAME_SCRIPT
set -euo pipefail
programm=$1; daten=$2; erstes_spiel=$3
source "$(dirname -- "${BASH_SOURCE[0]}")/erstes_spiel_weiter.sh"

# The first terminal is cell 62 57, its middle at 433 252; the truck hides
# the middle, the cell's left corner lies 12 pixels left of it. On the
# timetable, "Abbruch" is at 400 450 and "OK" at 557 450; on "LKW-Kauf",
# "OK" at 202 394.
erstes_spiel_weiter "$programm" "$daten" "$erstes_spiel" zweiter_lkw <<'SKRIPT'
wait 6250
move 421 252
wait 300
click 421 252
wait 300
fenster
wert vollbild_offen
click 433 252
wait 300
fenster
click 400 450
wait 1200
click 433 252
wait 300
fenster
click 202 394
wait 300
fenster
shot zweiter.bmp
click 557 450
wait 300
save 1
load 1
wait 1500
click 433 252
wait 300
fenster
click 202 394
wait 300
shot nach_laden.bmp
quit
SKRIPT

# The windows each click left, from the first one after the first game's
# own purchase.
erwartet='wert vollbild_offen 0
fenster FS_FAHRPLAN_NEU 0 0 640 480 1
fenster FS_FAHRZEUG_KAUF_LKW 0 0 640 480 1
fenster FS_FAHRPLAN_NEU 0 0 640 480 1
saved 1
loaded 1
fenster FS_FAHRZEUG_KAUF_LKW 0 0 640 480 1'
gesehen=$(grep -E '^(fenster|wert|saved|loaded)' "$ordner/ausgabe" | tail -n +3)
if [ "$gesehen" != "$erwartet" ]; then
  echo "the clicks opened:"; echo "$gesehen"; echo "--- expected:"; echo "$erwartet"; exit 1
fi

for bild in zweiter nach_laden; do
  [ -f "$ordner/$bild.bmp" ] || { echo "no shot $bild.bmp"; exit 1; }
done
# Rows FROM..TO, columns LEFT..RIGHT of a 640 x 480 shot: 8 bits a pixel,
# rows bottom-up after 1078 bytes of header and palette.
stueck() {
  local r
  for ((r = $2; r <= $3; r++)); do
    tail -c +$((1078 + (479 - r) * 640 + $4 + 1)) "$1" | head -c $(($5 - $4 + 1))
  done
}
# A stop's row, right of its number: its name bar, cargo box and "voll",
# 66 rows below the one before.
reihe() { stueck "$1" $((88 + 66 * ($2 - 2))) $((147 + 66 * ($2 - 2))) 378 627; }
if cmp -s <(reihe "$ordner/zweiter.bmp" 2) <(reihe "$ordner/zweiter.bmp" 3); then
  echo "the second truck's timetable opened without the first one's stop 2"; exit 1
fi
if ! cmp -s <(reihe "$ordner/nach_laden.bmp" 2) <(reihe "$ordner/nach_laden.bmp" 3); then
  echo "after the load the next truck's timetable opened with more than stop 1"; exit 1
fi
echo ok
