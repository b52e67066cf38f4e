#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and libFuzzer and runs each
# for SECONDS (default 60) on a corpus seeded from the data builder's files,
# the end-to-end scripts, the records the targets save themselves and the
# blocks of a saved game that fuzz_saat builds (every kind of building,
# trucks, grown towns). Undefined behaviour stops a target as ./test does;
# its standard error stays in the log. Not part of ./test. Findings land in
# build-fuzz/funde/; exit 1 if any. MONTANOR_FUZZ_JOBS (default 1) targets
# run at a time, each on one core, under nice.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -uo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
sekunden=${1:-60}
shift || true
bash "$wurzel/scripts/installiere.sh" || exit 1
# clang's fuzzer runtime comes from Debian, and only this script needs it
# (clang itself comes with the packages every build installs).
fehlend=()
for p in libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  sudo_cmd=""; [ "$(id -u)" != "0" ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${fehlend[@]}" || exit 1
fi

bau="$wurzel/build-fuzz"
cmake -S "$wurzel" -B "$bau" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DMONTANOR_FUZZ=ON -DMONTANOR_TESTS=OFF -DMONTANOR_BENCH=OFF > /dev/null || exit 1
cmake --build "$bau" -j4 > "$bau/bau.log" 2>&1 || { tail -30 "$bau/bau.log"; exit 1; }

daten="$bau/data"
korpus="$bau/korpus"
funde="$bau/funde"
mkdir -p "$funde"
ziele=("$@")
[ ${#ziele[@]} -eq 0 ] && ziele=(bild schrift wav berge ini netzblock gegner statistik punkt_liste level level_fahrt
  skript gebaeude fahrzeuge staedte ereignisse titel stadtnamen textdatei)
jobs_zugleich=${MONTANOR_FUZZ_JOBS:-1}
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Seeds from the data builder and the end-to-end scripts.
saat() {  # TARGET FILE... : copies the files into the target's corpus
  local ziel=$1; shift
  mkdir -p "$korpus/$ziel"
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$korpus/$ziel/"; done
}
saat bild "$daten"/korvat/tile.rwm "$daten"/korvat/ani_1.rwm "$daten"/korvat/prosgn_0.rwm "$daten"/korvat/lk0.rwm
saat wav "$daten"/korvat/fx/fx_2_1.wav "$daten"/korvat/fx/fx_30.wav "$daten"/korvat/fx/fx_31_1.wav
saat berge "$daten"/korvat/spring/1berge "$daten"/korvat/autumn/3berge
saat skript "$wurzel"/tests/e2e/*.script
saat textdatei "$daten"/korvat/mission/*.txt "$daten"/korvat/karriere/*.txt "$wurzel"/tests/e2e/*.setup
mkdir -p "$korpus/level"  # the first byte picks a free game (0) or a career level (1)
[ -f "$daten/bewerb/bewerb.lvl" ] && { printf '\x00'; cat "$daten/bewerb/bewerb.lvl"; } > "$korpus/level/bewerb"
[ -f "$daten/bewerb/bewerb.lvl" ] && { printf '\x01'; cat "$daten/bewerb/bewerb.lvl"; } > "$korpus/level/bewerb_karriere"
# A mission with its goal block and start event, and a career stage.
m="$daten/korvat/mission/m1_2.lvl" k="$daten/korvat/karriere/k0_4.lvl"
[ -f "$m" ] && { printf '\x00'; cat "$m"; } > "$korpus/level/mission"
[ -f "$k" ] && { printf '\x01'; cat "$k"; } > "$korpus/level/karriere"
# A saved game with every kind of building, trucks and grown towns, whole
# (free and career) and cut into the blocks of the record targets.
"$bau/fuzz/fuzz_saat" "$daten" "$korpus" || exit 1
# The level target that lets the game run starts from the same files.
mkdir -p "$korpus/level_fahrt" && cp "$korpus"/level/* "$korpus/level_fahrt/"
mkdir -p "$korpus/schrift"
for n in 1 2; do  # the first byte picks the glyph size
  [ -f "$daten/korvat/font_$n.rwm" ] && { printf "\\x0$((n - 1))"; cat "$daten/korvat/font_$n.rwm"; } > "$korpus/schrift/font_$n"
done

# One target: seeds it writes itself, then SECONDS of fuzzing on one core.
lauf() {
  local ziel=$1 programm="$bau/fuzz/fuzz_$1"
  [ -x "$programm" ] || { echo "no target $ziel"; return 1; }
  mkdir -p "$korpus/$ziel"
  (cd "$bau" && MONTANOR_SAAT="$korpus/$ziel" MONTANOR_DATEN="$daten" "$programm" -runs=0 "$korpus/$ziel" > /dev/null 2>&1)
  local log="$funde/$ziel.log" anfang=$SECONDS
  if (cd "$bau" && MONTANOR_DATEN="$daten" nice "$programm" -max_total_time="$sekunden" -timeout=30 -rss_limit_mb=3072 \
        -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$funde/$ziel-" "$korpus/$ziel" > "$log" 2>&1); then
    echo "== $ziel: $((SECONDS - anfang)) s $(grep -E "^stat::(number_of_executed_units|average_exec_per_sec|new_units_added)" "$log" |
      sed 's/^stat:://' | tr -s ' \n' ' ')"
  else
    echo "== $ziel: FOUND after $((SECONDS - anfang)) s: see $log"
    grep -m5 -E "ERROR|check failed|runtime error|SUMMARY" "$log"
    return 1
  fi
}

ergebnis=0
laufend=0
for ziel in "${ziele[@]}"; do
  if [ "$laufend" -ge "$jobs_zugleich" ]; then
    wait -n || ergebnis=1
    laufend=$((laufend - 1))
  fi
  lauf "$ziel" &
  laufend=$((laufend + 1))
done
while [ "$laufend" -gt 0 ]; do
  wait -n || ergebnis=1
  laufend=$((laufend - 1))
done
exit $ergebnis
