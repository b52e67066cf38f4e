# The first game's script up to its timetable's "OK" (the lines before its
# step 12), played on by a test's own lines in a fresh game folder, as the
# tests of what a player does next with the first truck run it.
# Usage: source this file, then
#   erstes_spiel_weiter PROGRAM DATA_DIR FIRST_GAME_SCRIPT NAME [BEFORE_OK] < LINES
# plays the first game and then LINES as $ordner/NAME.script, in the fresh
# folder $ordner (removed at the end), with the first game's arguments; its
# output goes to $ordner/ausgabe. BEFORE_OK, lines of a script, go in just
# before the first game's last line there, the "OK" of its timetable. A run
# that fails ends the test.
source "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam/temp_ordner.sh"

erstes_spiel_weiter() {
  local programm=$1 daten=$2 erstes_spiel=$3 name=$4 vor_ok=${5:-}
  ordner=$(temp_ordner)
  trap 'rm -rf -- "$ordner"' EXIT
  mkdir -p -- "$ordner/bewerb"
  cp -r -- "$daten/bewerb/." "$ordner/bewerb/"
  {
    VOR_OK=$vor_ok awk '/^# 12\. /{exit} NR > 1 {print zeile} {zeile = $0}
      END {if (ENVIRON["VOR_OK"] != "") print ENVIRON["VOR_OK"]; print zeile}' "$erstes_spiel"
    cat
  } > "$ordner/$name.script"
  local argumente=()
  read -r -a argumente < "${erstes_spiel%.script}.args"
  ( cd -- "$ordner" && "$programm" --headless --data "$daten" "${argumente[@]}" --script "$name.script" ) \
    > "$ordner/ausgabe" 2>&1 || { echo "the run failed"; cat "$ordner/ausgabe"; exit 1; }
}
