#!/usr/bin/env bash
# The README's "A first game" and the scripts that play it must tell the
# same steps, with the same names and figures:
# - each numbered step of that section ("N. " and its first sentence) heads
#   a section of every script as a comment line "# N. " with that same
#   sentence, one for one and in the same order;
# - every name a section's comment lines quote ("Holzindustrie", the row
#   clicked, the truck bought) is quoted in the words of that same step;
# - every amount the check books for a step ("bucht N FELD BETRAG...", the
#   money the game booked over step N, see erstes_spiel_pruefung.sh) is
#   named in that step as the README writes money ("136.000,-").
# Usage: erstes_spiel_readme.sh README CHECK SCRIPT...
set -euo pipefail
readme=$1; pruefung=$2; shift 2

# One line per step: its number, a tab, its first sentence, a tab, its whole
# text (the step's lines joined, up to the next step or a blank line). A
# first sentence runs from the number to the first full stop that ends a
# word, on the step's first line (the whole line when it holds none, so
# that no step goes unchecked).
schritte=$(awk '
  function aus() { if (nr != "") print nr "\t" satz "\t" text; nr = "" }
  /^#/ { aus(); drin = ($0 == "### A first game"); next }
  !drin { next }
  /^[0-9]+\. / {
    aus()
    n = index($0, ". "); rest = substr($0, n + 2)
    e = match(rest, /\.( |$)/)
    nr = substr($0, 1, n - 1)
    satz = (e ? substr($0, 1, n + 1) substr(rest, 1, e) : $0)
    text = $0; next
  }
  /^$/ { aus(); next }
  nr != "" { sub(/^ +/, ""); text = text " " $0 }
  END { aus() }' "$readme")
if [ -z "$schritte" ]; then echo "no numbered steps under \"### A first game\" in $readme"; exit 1; fi
saetze=$(cut -f2 <<< "$schritte")

# The words of step N.
schritt_text() { awk -F'\t' -v n="$1" '$1 == n { print $3 }' <<< "$schritte"; }

fehler=0
for skript in "$@"; do
  abschnitte=$(sed -n 's/^# \([0-9][0-9]*\. .*\)$/\1/p' "$skript")
  if [ "$saetze" != "$abschnitte" ]; then
    echo "the steps of the README and the sections of $skript differ:"
    diff <(printf '%s\n' "$saetze") <(printf '%s\n' "$abschnitte") || true
    fehler=1
    continue
  fi
  # Each quoted name of a section's comment lines, as "N<tab>name".
  namen=$(awk '
    /^# [0-9]+\. / { n = $2; sub(/\.$/, "", n); next }
    /^#/ && n != "" {
      zeile = $0
      while (match(zeile, /"[^"]+"/)) {
        print n "\t" substr(zeile, RSTART, RLENGTH)
        zeile = substr(zeile, RSTART + RLENGTH)
      }
    }' "$skript")
  while IFS=$'\t' read -r n name; do
    [ -n "$n" ] || continue
    if ! grep -qF -- "$name" <<< "$(schritt_text "$n")"; then
      echo "step $n of the README does not name $name, which $skript plays there"
      fehler=1
    fi
  done <<< "$namen"
done

# The amounts of a step as the README writes them (thousands parted by
# dots, ",-" after the whole units), one figure a line.
betraege() { grep -oE '[0-9][0-9.]*,-' <<< "$1" | tr -d '.,-' || true; }
while read -r befehl n feld zahlen; do
  [ "$befehl" = bucht ] || continue
  genannt=$(betraege "$(schritt_text "$n")")
  for zahl in $zahlen; do
    zahl=${zahl#-}
    [ "$zahl" != 0 ] || continue
    if ! grep -qx -- "$zahl" <<< "$genannt"; then
      echo "step $n of the README does not name the $feld amount $zahl that $pruefung checks there"
      fehler=1
    fi
  done
done < "$pruefung"
if [ "$fehler" != 0 ]; then exit 1; fi
echo "ok"
