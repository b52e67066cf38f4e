#!/usr/bin/env bash
# A test script under the TMPDIRs a user's shell may hand over: empty (taken
# as unset), relative to the folder it is run from (ones that are there and
# ones that are not, two beginning with a dash, with a space and umlauts),
# each run from a folder of its own. Each run must pass, leave nothing
# behind in the relative folder and make nothing outside it: neither beside
# it nor at the top of the filesystem, where a folder name that came back
# empty would put it. Usage: tmpdir_formen.sh SCRIPT ARGUMENT...
set -euo pipefail
skript=$1; shift
source "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam/temp_ordner.sh"
wirt=$(temp_ordner)
trap 'rm -rf -- "$wirt"' EXIT
mkdir -- "$wirt/rel" "$wirt/-da ü"
# The names in FOLDER that are not in the list LIST, one a line.
neu_in() {  # LIST FOLDER
  comm -13 <(printf '%s\n' "$1" | sort) <(ls -A -- "$2" | sort)
}
fehler=0
for tmpdir in "" "rel" "-rel ü x" "-da ü"; do
  oben=$(ls -A /)
  hier=$(ls -A -- "$wirt")
  if ! ausgabe=$(cd -- "$wirt" && TMPDIR=$tmpdir bash -- "$skript" "$@" 2>&1); then
    echo "TMPDIR='$tmpdir': the run failed:"; echo "$ausgabe" | head -20; fehler=1
  fi
  if [ -n "$tmpdir" ] && [ -n "$(ls -A -- "$wirt/$tmpdir" 2>/dev/null)" ]; then
    echo "TMPDIR='$tmpdir': left behind:"; ls -A -- "$wirt/$tmpdir"; fehler=1
  fi
  beiher=$(neu_in "$hier" "$wirt" | grep -vxF -- "$tmpdir" || true)
  [ -z "$beiher" ] || { echo "TMPDIR='$tmpdir': made beside it:"; echo "$beiher"; fehler=1; }
  beiher=$(neu_in "$oben" /)
  [ -z "$beiher" ] || { echo "TMPDIR='$tmpdir': made at the top of the filesystem:"; echo "$beiher"; fehler=1; }
done
exit $fehler
