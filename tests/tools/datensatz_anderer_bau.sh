#!/usr/bin/env bash
# The data builder built by another compiler, or at another optimisation,
# draws every file byte for byte as the data set it is held against: a
# picture must not change with the build that drew it. The other build has
# a folder of its own, kept between runs, so a second run compiles only what
# changed. Names each file that differs or that the data set lacks. Exit 77
# (skipped) when the compiler is not installed.
#   datensatz_anderer_bau.sh SOURCE_ROOT BUILD_FOLDER DATA_SET C_COMPILER CXX_COMPILER BUILD_TYPE JOBS
set -euo pipefail
quelle=$1 bau=$2 referenz=$3 c_compiler=$4 cxx_compiler=$5 bauart=$6 jobs=$7
if ! command -v "$cxx_compiler" > /dev/null || ! command -v "$c_compiler" > /dev/null; then
  echo "$cxx_compiler is not installed (scripts/installiere.sh installs it): skipped"
  exit 77
fi
[ -d "$referenz" ] || { echo "no data set in $referenz"; exit 1; }

bash "$quelle/scripts/konfiguriere.sh" "$bau" -DCMAKE_BUILD_TYPE="$bauart" -DCMAKE_C_COMPILER="$c_compiler" \
  -DCMAKE_CXX_COMPILER="$cxx_compiler" -DMONTANOR_TESTS=OFF -DMONTANOR_BENCH=OFF
if ! cmake --build "$bau" --target datenbau -j "$jobs" > "$bau/datenbau_bau.log" 2>&1; then
  echo "the data builder did not build with $cxx_compiler ($bauart):"
  tail -40 "$bau/datenbau_bau.log"
  exit 1
fi

source "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam/temp_ordner.sh"
ordner=$(temp_ordner)
trap 'rm -rf -- "$ordner"' EXIT
"$bau/tools/datenbau" "$ordner/daten"

# Every file it drew, against the same path in the data set. The data set
# holds more (the levels the game writes into it), which no builder draws.
gezaehlt=0 anders=0
while IFS= read -r -d '' datei; do
  gezaehlt=$((gezaehlt + 1))
  if [ ! -f "$referenz/$datei" ]; then
    echo "not in the data set: $datei"
    anders=$((anders + 1))
  elif ! cmp -s -- "$ordner/daten/$datei" "$referenz/$datei"; then
    echo "differs: $datei"
    anders=$((anders + 1))
  fi
done < <(cd "$ordner/daten" && find . -type f -printf '%P\0' | sort -z)
if [ "$gezaehlt" = 0 ]; then
  echo "the data builder of $cxx_compiler ($bauart) drew no file"
  exit 1
fi
if [ "$anders" != 0 ]; then
  echo "$anders of $gezaehlt files drawn by $cxx_compiler ($bauart) differ from $referenz"
  exit 1
fi
echo "$gezaehlt files drawn by $cxx_compiler ($bauart) are the data set's"
