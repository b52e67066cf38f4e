#!/usr/bin/env bash
# A second truck on the first game's line at 640 x 480: the first game's
# script plays up to its timetable's "OK" (the lines before its step 12);
# 3.5 s later the player buys a second truck on the first terminal, Nord,
# with the rows Nord / "Holz", Ost / "Bilderrahmen", Ost / no cargo. The two
# trucks share the bays: one comes to a bay while the other stands in it,
# and waits. Over the minute that starts 20 s after the purchase, the line
# buys 1.6 times or more the wood that the first truck alone buys in the
# same minute of a game without the second truck, and each truck's load
# changes at least every 10 s: neither stands nor drives on with one load.
# Usage: zwei_lkw_eine_linie.sh PROGRAM DATA_DIR FIRST_GAME_SCRIPT
set -euo pipefail
programm=$1; daten=$2; erstes_spiel=$3
source "$(dirname -- "${BASH_SOURCE[0]}")/erstes_spiel_weiter.sh"

# The raw material bookings (the wood and what the factory makes of it) at
# the start and at the end of the minute, from the last two booking lines.
rohstoffe() {
  grep '^buchungen' "$ordner/ausgabe" | tail -n 2 | awk '{for (i = 1; i < NF; ++i) if ($i == "rohstoffe") print $(i + 1)}'
}
# The minute: a booking line, then the trucks once a second, then a booking line.
minute() {
  printf 'wait 20000\nbuchungen\n'
  for ((s = 0; s < 60; ++s)); do printf 'wait 1000\nlkws\n'; done
  printf 'buchungen\nquit\n'
}

# The first truck alone, over the same minute after as long a while.
erstes_spiel_weiter "$programm" "$daten" "$erstes_spiel" allein < <(printf 'wait 6050\n'; minute)
mapfile -t allein < <(rohstoffe)
rm -rf -- "$ordner"

# The purchase: the pointer on Nord (its middle at 433 252) opens
# "LKW-Kauf", its "OK" (202 394) buys the truck and opens its timetable with
# the first truck's rows; row 2, then Ost on the map (cell 62 52); row 3,
# Ost again; stop 1's box, "Holz"; stop 2's box, the group "Holzindustrie",
# its second product "Bilderrahmen"; "OK" (557 450).
kauf() {
  cat <<'SKRIPT'
wait 3500
move 433 252
wait 300
click 433 252
wait 300
click 202 394
wait 300
click 503 99
wait 100
click 148 193
wait 100
click 500 166
wait 100
click 148 193
wait 100
click 355 64
wait 100
click 151 131
wait 100
click 355 130
wait 100
click 66 246
wait 100
click 215 131
wait 100
click 557 450
wait 300
wert fahrzeuge
SKRIPT
  minute
}
erstes_spiel_weiter "$programm" "$daten" "$erstes_spiel" zwei < <(kauf)
mapfile -t zwei < <(rohstoffe)
grep -qx 'wert fahrzeuge 2' "$ordner/ausgabe" || { echo "no second truck bought:"; cat "$ordner/ausgabe"; exit 1; }
[ "${#allein[@]}" -eq 2 ] && [ "${#zwei[@]}" -eq 2 ] || { echo "no bookings printed"; cat "$ordner/ausgabe"; exit 1; }
einer=$((allein[1] - allein[0])); linie=$((zwei[1] - zwei[0]))
echo "raw materials in the minute: one truck $einer, the line of two $linie"
fehler=0
if [ $((10 * linie)) -lt $((16 * einer)) ]; then
  echo "the line bought less than 1.6 times one truck's wood"; fehler=1
fi

# Per truck, the longest run of seconds with the same load on board.
laengste=$(grep '^lkw ' "$ordner/ausgabe" | awk '
  {id = $2; last = $NF; ladung = $(NF - 1) ":" last
   if (ladung == vorher[id]) lauf[id]++; else lauf[id] = 1
   vorher[id] = ladung; if (lauf[id] > max[id]) max[id] = lauf[id]}
  END {for (id in max) print id, max[id]}' | sort -n)
echo "seconds with one load, per truck:"; echo "$laengste"
[ "$(wc -l <<< "$laengste")" -eq 2 ] || { echo "not two trucks listed"; exit 1; }
while read -r id sekunden; do
  [ "$sekunden" -le 10 ] || { echo "truck $id kept one load for $sekunden s"; fehler=1; }
done <<< "$laengste"
[ "$fehler" -eq 0 ] || exit 1
echo ok
