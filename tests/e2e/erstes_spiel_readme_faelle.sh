#!/usr/bin/env bash
# The README check of the first game itself: the README passes it, and
# copies of the README made by sed, each keeping the first sentence of
# every step but changing a name, a figure, the start, a key, a count of
# cells or a time of one step (or losing a first sentence), fail it and
# name that step.
# Usage: erstes_spiel_readme_faelle.sh README CHECK AUSGABEN SCRIPT...
set -euo pipefail
hier=$(dirname -- "${BASH_SOURCE[0]}")
pruefer=$hier/erstes_spiel_readme.sh
readme=$1; shift
source "$hier/../gemeinsam/temp_ordner.sh"
ordner=$(temp_ordner)
trap 'rm -rf -- "$ordner"' EXIT

if ! ausgabe=$(bash "$pruefer" "$readme" "$@" 2>&1); then
  echo "the README itself fails its check:"; echo "$ausgabe"; exit 1
fi

# A sed program that changes only the lines of step N (from its number up
# to the next step or a blank line).
in_schritt() { printf '/^%s\\. /,/^([0-9]+\\. |$)/{/^%s\\. |^ /{%s;};}' "$1" "$1" "$2"; }
# One case a line: what the copy says otherwise, the step the check must
# name ("differ" for a first sentence), the sed program.
faelle=(
  "another factory|step 5 |$(in_schritt 5 's/"Holzindustrie"/"Papierfabrik"/g')"
  "another price of the factory|step 5 |$(in_schritt 5 's/136\.000,-/999.000,-/g')"
  "another cargo|step 11 |$(in_schritt 11 's/"Holz"/"Kohle"/g')"
  "another sale|step 12 |$(in_schritt 12 's/2\.427,-/9.999,-/g')"
  "another truck|step 9 |$(in_schritt 9 's/UAF D200 Ranger/UAF D300 Titan/g')"
  "another product|step 8 |$(in_schritt 8 's/"Bilderrahmen"/"Holzspielzeug"/g')"
  "another shop and its price|step 3 |$(in_schritt 3 's/"Möbelhaus"/"Sportgeschäft"/g; s/98\.000,-/88.000,-/g')"
  "another price of the truck's wood|step 12 |$(in_schritt 12 's/(820,-)/(8.200,-)/g')"
  "another start|step 1 |$(in_schritt 1 's/January 1960/March 1972/; s/500\.000,-/50.000,-/')"
  "another key|step 6 |$(in_schritt 6 's/the key Down/the key Up/')"
  "another count of cells|step 6 |$(in_schritt 6 's/five cells up/two cells up/')"
  "another way from the store|step 4 |$(in_schritt 4 's/five cells down and to the right/five cells down and to the left/')"
  "another time of the first sale|step 12 |$(in_schritt 12 's/six or seven seconds/sixty seconds/')"
  "another first sentence|differ|$(in_schritt 4 's/^4\. Place the first terminal\./4. Place a terminal./')"
)
fehler=0
for fall in "${faelle[@]}"; do
  IFS='|' read -r was erwartet programm <<< "$fall"
  kopie=$ordner/README.md
  sed -E -e "$programm" -- "$readme" > "$kopie"
  if cmp -s -- "$readme" "$kopie"; then
    echo "$was: the sed program changed nothing in the README"; fehler=1; continue
  fi
  set +e
  ausgabe=$(bash "$pruefer" "$kopie" "$@" 2>&1)
  code=$?
  set -e
  if [ "$code" = 0 ]; then
    echo "$was: a README naming it passed the check"; fehler=1
  elif ! grep -qF -- "$erwartet" <<< "$ausgabe"; then
    echo "$was: the check failed without naming \"$erwartet\":"; echo "$ausgabe"; fehler=1
  fi
done
if [ "$fehler" != 0 ]; then exit 1; fi
echo "ok"
