#!/usr/bin/env bash
# The command line outside a script: --help, and scripts that are no
# regular file, output nobody reads. Usage: aufrufe.sh PROGRAM DATA_DIR
set -uo pipefail
programm=$1; daten=$2
source "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam/temp_ordner.sh"
ordner=$(temp_ordner)
trap 'rm -rf -- "$ordner"' EXIT
fehler=0
pruefe() {  # WHAT EXPECTED_CODE ACTUAL_CODE
  if [ "$2" != "$3" ]; then echo "$1: exit code $3, expected $2"; fehler=1; fi
}

"$programm" --help > "$ordner/aus" 2> "$ordner/err"; code=$?
pruefe "--help" 0 "$code"
grep -q "^usage: montanor" "$ordner/aus" || { echo "--help: no usage on standard output"; fehler=1; }

"$programm" --no-such-option > "$ordner/aus" 2> "$ordner/err"; code=$?
pruefe "unknown option" 2 "$code"
grep -q "usage: montanor" "$ordner/err" || { echo "unknown option: no usage on standard error"; fehler=1; }

# A folder is no empty script, and a pipe must not block the driver.
mkdir "$ordner/ordner"
(cd "$ordner" && timeout 20 "$programm" --headless --data "$daten" --script ordner > aus 2> err); code=$?
pruefe "--script FOLDER" 2 "$code"
grep -q "cannot read the script" "$ordner/err" || { echo "--script FOLDER: no reason given"; fehler=1; }
mkfifo "$ordner/rohr"
(cd "$ordner" && timeout 20 "$programm" --headless --data "$daten" --script rohr > aus 2> err); code=$?
pruefe "--script PIPE" 2 "$code"

# A huge script (a sparse file of 64 GB) is refused with its reason, not
# read into memory.
truncate -s 64G "$ordner/riesig"
(cd "$ordner" && timeout 20 "$programm" --headless --data "$daten" --script riesig > aus 2> err); code=$?
pruefe "--script HUGE" 2 "$code"
grep -q "cannot read the script.*zu gross" "$ordner/err" || { echo "--script HUGE: no reason given"; cat "$ordner/err"; fehler=1; }
rm -f "$ordner/riesig"

# Output into a pipe whose reader has gone ends the run at its first line,
# with code 1 and the reason, never by the signal such a write raises (its
# default is given back here, whatever the shell that runs the test does):
# the script's save is not made.
mkfifo "$ordner/leer"
printf 'welt 5\nsave 0\n' > "$ordner/speichern.script"
mkdir -p "$ordner/bewerb" && cp -r -- "$daten/bewerb/." "$ordner/bewerb/"
(
  exec 3<> "$ordner/leer" 4> "$ordner/leer"
  exec 3<&-
  cd "$ordner" && exec env --default-signal=PIPE timeout 60 "$programm" --headless --data "$daten" \
    --script speichern.script >&4 4>&- 2> err
); code=$?
pruefe "output into a closed pipe" 1 "$code"
grep -qx "montanor: the output cannot be written (.*)" "$ordner/err" ||
  { echo "output into a closed pipe: no reason given"; cat "$ordner/err"; fehler=1; }
[ ! -e "$ordner/bewerb/0.lvl" ] || { echo "output into a closed pipe: the script ran on"; fehler=1; }

# Without an audio device the program says so once and runs on (here it
# ends at the first picture its empty game folder lacks, or is stopped
# after a few seconds; a busy machine may need several to get that far).
(cd "$ordner" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=keiner timeout 15 "$programm" --data "$daten" > aus 2> err)
zeilen=$(grep -c "running without sound" "$ordner/err")
[ "$zeilen" = 1 ] || { echo "no sound: $zeilen notices, expected 1"; cat "$ordner/err"; fehler=1; }

[ "$fehler" = 0 ] && echo ok
exit "$fehler"
