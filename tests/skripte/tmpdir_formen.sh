#!/usr/bin/env bash
# An end-to-end script under the TMPDIRs a user's shell may hand over: empty
# (taken as unset), relative to the folder it is run from (one that is there
# and one beginning with a dash, with a space and umlauts, that is not),
# each run from a folder of its own. Each run must pass and leave nothing
# behind in the relative folder. Usage: tmpdir_formen.sh E2E_LAUF PROGRAM
# DATA_DIR TEST_BASE
set -euo pipefail
lauf=$1; programm=$2; daten=$3; basis=$4
source "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam/temp_ordner.sh"
wirt=$(temp_ordner)
trap 'rm -rf -- "$wirt"' EXIT
mkdir -- "$wirt/rel"
fehler=0
for tmpdir in "" "rel" "-rel ü x"; do
  if ! ausgabe=$(cd -- "$wirt" && TMPDIR=$tmpdir bash -- "$lauf" "$programm" "$daten" "$basis" 2>&1); then
    echo "TMPDIR='$tmpdir': the run failed:"; echo "$ausgabe" | head -20; fehler=1
  fi
  if [ -n "$tmpdir" ] && [ -n "$(ls -A -- "$wirt/$tmpdir" 2>/dev/null)" ]; then
    echo "TMPDIR='$tmpdir': left behind:"; ls -A -- "$wirt/$tmpdir"; fehler=1
  fi
done
exit $fehler
