#!/usr/bin/env bash
# The game year: the wall time of a headless script that runs 48 ticks (four
# a month, twelve months) on the full world of the benchmarks
# (bench/volle_welt.h: 63 towns grown ten years, 500 trucks on its roads
# and 50 trains running; MONTANOR_VOLLE_WELT_LKW=N for N trucks, those
# beyond 500 on truck lines laid across the roads). A tick
# runs once more than 15,000 ms have passed, so 720,100 ms hold 48 of them
# and not a 49th. The processor and the vector way (MONTANOR_VEKTOR, the
# widest the processor has when unset) are printed beside the figures.
# Takes a release build folder with the benchmarks and the
# data set (default build-rel); the world is written by level_bench as save
# slot 0 of a fresh game folder, and only when it holds what it claims.
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
bau=$(cd "${1:-$wurzel/build-rel}" && pwd)
cmake --build "$bau" --target montanor level_bench data >/dev/null
# Below TMPDIR as the tests take it: absolute, whatever form TMPDIR has.
source "$wurzel/tests/gemeinsam/temp_ordner.sh"
ordner=$(temp_ordner)
trap 'rm -rf "$ordner"' EXIT
mkdir -p "$ordner/bewerb"
cp -p "$bau/data/bewerb"/* "$ordner/bewerb/"
MONTANOR_VOLLE_WELT="$ordner/bewerb/0.lvl" "$bau/bench/level_bench" --benchmark_filter=BM_Datei_Lesen \
  --benchmark_min_time=0.01 >"$ordner/welt" 2>&1 || true
if [ ! -f "$ordner/bewerb/0.lvl" ]; then
  echo "spieljahr: no full world to time:" >&2
  grep -E 'BM_Datei_Lesen|ERROR' "$ordner/welt" >&2 || cat "$ordner/welt" >&2
  exit 1
fi
echo "volle_welt $(grep -oE '(lkw|fahrende_lkw|kreuzende_lkw|lkw_linien|lkw_terminals|kreuzungen|zuege|staedte)=[^ ]+' "$ordner/welt" | tr '\n' ' ')"
printf 'Volle Welt' >"$ordner/bewerb/0.dir"
cat >"$ordner/jahr.script" <<'SKRIPT'
welt 1
load 0
datum
wait 720100
datum
fenster
quit
SKRIPT
cd "$ordner"
# The processor time beside the wall time: on a shared machine the wall
# time holds the waits for a core as well.
TIMEFORMAT='%R %U %S'
{ time "$bau/montanor" --headless --size 1024x768 --data "$bau/data" --seed 1 --script "$ordner/jahr.script" 2>&3 \
  | grep -E '^(loaded|datum|msgbox|fenster)' | head -20 | tee "$ordner/ausgabe"; } 3>&2 2>"$ordner/zeit"
read -r wand nutzer system <"$ordner/zeit"
# A figure names the processor and the vector way it was taken with.
echo "prozessor $(sed -n 's/^model name[[:space:]]*: *//p' /proc/cpuinfo | head -1)"
echo "vektor_weg ${MONTANOR_VEKTOR:-widest the processor has}"
if [ -n "${GLIBC_TUNABLES:-}" ]; then echo "glibc_tunables $GLIBC_TUNABLES"; fi
echo "spieljahr_sekunden $wand"
echo "spieljahr_cpu_sekunden $(echo "$nutzer + $system" | bc)"
# A pop-up that holds the ticks (a won game, news) would leave the year
# short: the time then is not that of a game year.
read -r _ jahr monat woche < <(grep '^datum' "$ordner/ausgabe" | head -1)
erwartet="datum $((jahr + 1)) $monat $woche"
if [ "$(grep '^datum' "$ordner/ausgabe" | tail -1)" != "$erwartet" ]; then
  echo "spieljahr: the game did not run one year ($erwartet expected)" >&2
  exit 1
fi
