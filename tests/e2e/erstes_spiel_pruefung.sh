# shellcheck shell=bash
# The check of the README's first game, the same at every size: the check
# of each size's script sources it with that script's path. Every building
# goes on a white spot, and the money the game books over a step is the
# money the README's step names (erstes_spiel_readme.sh holds the README's
# words against the `bucht` lines below).
# With ERSTES_SPIEL_AUSGABEN set, a run that passes leaves what the game
# printed there as NAME.ausgabe, for erstes_spiel_readme.sh to hold the
# README against (a run that fails leaves none).
# Usage (in a NAME.check): source erstes_spiel_pruefung.sh NAME.script
skript=$1
ausgabe_ablage=
if [ -n "${ERSTES_SPIEL_AUSGABEN:-}" ]; then
  ausgabe_ablage=$ERSTES_SPIEL_AUSGABEN/$(basename -- "$skript" .script).ausgabe
  rm -f -- "$ausgabe_ablage"
fi

# The step whose section holds each `buchungen` of the script, in order:
# the k-th line printed is the k-th asked for.
buchungen_schritte=$(awk '/^# [0-9]+\. / { n = $2; sub(/\.$/, "", n) } $0 == "buchungen" { print n }' "$skript")
buchungen_zeilen=$(grep '^buchungen ' "$AUSGABE")
test "$(wc -l <<< "$buchungen_schritte")" = "$(wc -l <<< "$buchungen_zeilen")"

# bucht N FELD D...: over step N the booking FELD of `buchungen` (kasse,
# rohstoffe, verkauf, ...) moves by D1 up to the step's first `buchungen`,
# by D2 from there to its second, and so on; the step prints one
# `buchungen` per D, and one comes before the step.
bucht() {
  local n=$1 feld=$2
  shift 2
  local werte
  werte=$(paste <(printf '%s\n' "$buchungen_schritte") <(printf '%s\n' "$buchungen_zeilen") |
    awk -F'\t' -v n="$n" -v feld="$feld" '
      { split($2, w, " "); for (i = 2; i < 12; i += 2) if (w[i] == feld) wert = w[i + 1] }
      $1 == n { print (vorher == "" ? "?" : wert - vorher); vorher = wert; gesehen = 1; next }
      !gesehen { vorher = wert }' | paste -sd ' ')
  if [ "$werte" != "$*" ]; then
    echo "step $n booked $feld $werte instead of $*"
    return 1
  fi
}

nicht grep -q '^msgbox' "$AUSGABE"
test -f fahrplan.bmp
test -f verkauf.bmp
# The README's layout, the same at every size: the store, the saw mill's
# terminal facing north, the factory and its terminal facing south, with
# the road between their entrances, and the factory making frames.
grep -qx 'gebaeude 51 23 57 57' "$AUSGABE"
grep -qx 'gebaeude 52 0 62 57' "$AUSGABE"
grep -qx 'gebaeude 53 15 57 50' "$AUSGABE"
grep -qx 'gebaeude 54 2 62 52' "$AUSGABE"
grep -qx 'zelle 62 53 hoehe 2 wegtyp 3 bruecke 0 tunnel 0 baum 0' "$AUSGABE"
grep -qx 'zelle 62 56 hoehe 3 wegtyp 3 bruecke 0 tunnel 0 baum 0' "$AUSGABE"
grep -qx 'bestand 53 produkt 27' "$AUSGABE"
grep -q '^fenster FS_FAHRZEUG_KAUF_LKW .* 1$' "$AUSGABE"
grep -q '^fenster FS_FAHRPLAN_NEU .* 1$' "$AUSGABE"
# The view of step 2 holds every cell the steps click and the saw mill,
# right of the panel and off the edge-scroll strips, at every size.
read -r _ _ _ _ breite hoehe _ < <(grep -m1 '^fenster FS_FAHRZEUG_KAUF_LKW ' "$AUSGABE")
awk -v b="$breite" -v h="$hoehe" '/^feld / && ($4 == "unsichtbar" || $4 < 182 || $4 >= b - 20 || $5 < 20 || $5 >= h - 20) {
  print "out of the view: " $0; weg = 1 } END { exit weg }' "$AUSGABE"
# Each building's outline is white where it is placed, none of it red.
test "$(grep -c '^vorschau ' "$AUSGABE")" = 4
test "$(grep -c '^vorschau .* weiss [1-9][0-9]* gelb [0-9]* rot 0 ' "$AUSGABE")" = 4
# The first cell a step that places a building asks `feld` for is the cell
# the building stands on (the README check counts cells from it): the
# buildings the steps added to the table, in their order.
test "$(grep '^gebaeude ' "$AUSGABE" | tail -4 | cut -d' ' -f4-)" = \
  "$(awk '/^# [0-9]+\. / { feld = "" } $1 == "feld" && feld == "" { feld = $2 " " $3 } $1 == "vorschau" { print feld }' "$skript")"
# The store, the first terminal, the factory, the truck.
bucht 3 kasse -98000
bucht 4 kasse -4000
bucht 5 kasse -136000
bucht 9 kasse -2400
# At once after the timetable's OK the truck has bought its unit of wood;
# six seconds after the OK the factory has made a frame of it and the store
# has sold none, and a second later, still in January 1960, the store has
# sold that frame at its guide price and the truck has bought its next wood.
bucht 12 rohstoffe 820 400 820
bucht 12 verkauf 0 0 2427
grep '^datum' "$AUSGABE" | tail -1 | grep -q '^datum 1960 0 '
if [ -n "$ausgabe_ablage" ]; then
  mkdir -p -- "$ERSTES_SPIEL_AUSGABEN"
  cp -- "$AUSGABE" "$ausgabe_ablage"
fi
