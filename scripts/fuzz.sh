#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and libFuzzer and runs each
# for SECONDS (default 60) on a corpus seeded from the data builder's files,
# the end-to-end scripts and the records the targets save themselves.
# Not part of ./test. Findings land in build-fuzz/funde/; exit 1 if any.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -uo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
sekunden=${1:-60}
shift || true
bash "$wurzel/scripts/installiere.sh" || exit 1
# clang and its fuzzer runtime come from Debian, and only this script needs them.
fehlend=()
for p in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  sudo_cmd=""; [ "$(id -u)" != "0" ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${fehlend[@]}" || exit 1
fi

bau="$wurzel/build-fuzz"
cmake -S "$wurzel" -B "$bau" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DMONTANOR_FUZZ=ON -DMONTANOR_TESTS=OFF -DMONTANOR_BENCH=OFF > /dev/null || exit 1
cmake --build "$bau" -j"$(nproc)" > "$bau/bau.log" 2>&1 || { tail -30 "$bau/bau.log"; exit 1; }

daten="$bau/data"
korpus="$bau/korpus"
funde="$bau/funde"
mkdir -p "$funde"
ziele=("$@")
[ ${#ziele[@]} -eq 0 ] && ziele=(bild schrift wav berge ini netzblock gegner statistik punkt_liste level skript)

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
mkdir -p "$korpus/level"  # the first byte picks a free game (0) or a career check (1)
[ -f "$daten/bewerb/bewerb.lvl" ] && { printf '\x00'; cat "$daten/bewerb/bewerb.lvl"; } > "$korpus/level/bewerb"
mkdir -p "$korpus/schrift"
for n in 1 2; do  # the first byte picks the glyph size
  [ -f "$daten/korvat/font_$n.rwm" ] && { printf "\\x0$((n - 1))"; cat "$daten/korvat/font_$n.rwm"; } > "$korpus/schrift/font_$n"
done

ergebnis=0
for ziel in "${ziele[@]}"; do
  programm="$bau/fuzz/fuzz_$ziel"
  [ -x "$programm" ] || { echo "no target $ziel"; ergebnis=1; continue; }
  mkdir -p "$korpus/$ziel"
  # The targets write the records they can save themselves.
  (cd "$bau" && MONTANOR_SAAT="$korpus/$ziel" MONTANOR_DATEN="$daten" "$programm" -runs=0 "$korpus/$ziel" > /dev/null 2>&1)
  echo "== $ziel: $sekunden s"
  if (cd "$bau" && MONTANOR_DATEN="$daten" "$programm" -max_total_time="$sekunden" -timeout=30 -rss_limit_mb=3072 \
        -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$funde/$ziel-" "$korpus/$ziel" > "$funde/$ziel.log" 2>&1); then
    grep -E "^stat::number_of_executed_units|^stat::new_units_added" "$funde/$ziel.log" | tr '\n' ' '; echo
  else
    echo "   FOUND: see $funde/$ziel.log"; grep -m3 -E "ERROR|check failed|SUMMARY" "$funde/$ziel.log"
    ergebnis=1
  fi
done
exit $ergebnis
