#!/usr/bin/env bash
# The README's "A first game" and the script that plays it must tell the
# same steps: each numbered step of that section ("N. " and its first
# sentence) heads a section of the script as a comment line "# N. " with
# that same sentence, one for one and in the same order.
# Usage: erstes_spiel_readme.sh README SCRIPT
set -euo pipefail
readme=$1; skript=$2
# A step's first sentence: from its number to the first full stop that
# ends a word, on the step's first line (the whole line when it holds none,
# so that no step goes unchecked).
schritte=$(awk '/^#/ { drin = ($0 == "### A first game"); next }
  drin && /^[0-9]+\. / {
    n = index($0, ". "); rest = substr($0, n + 2)
    e = match(rest, /\.( |$)/)
    print (e ? substr($0, 1, n + 1) substr(rest, 1, e) : $0)
  }' "$readme")
abschnitte=$(sed -n 's/^# \([0-9][0-9]*\. .*\)$/\1/p' "$skript")
if [ -z "$schritte" ]; then echo "no numbered steps under \"### A first game\" in $readme"; exit 1; fi
if [ "$schritte" != "$abschnitte" ]; then
  echo "the steps of the README and the sections of the script differ:"
  diff <(printf '%s\n' "$schritte") <(printf '%s\n' "$abschnitte") || true
  exit 1
fi
echo "ok"
