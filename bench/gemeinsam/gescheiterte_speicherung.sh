#!/usr/bin/env bash
# A benchmark whose save fails must fail, not pass with the figure of a save
# that did not happen: idle_bench's January tick, whose autosave a file size
# limit below the full world's file refuses (the signal of a write past it
# ignored, as the game ignores it), must end with 1 and name the game's box.
# Usage: gescheiterte_speicherung.sh IDLE_BENCH
set -uo pipefail
programm=$1
trap '' XFSZ
ausgabe=$(ulimit -f 512 && "$programm" --benchmark_filter='^BM_Voll_Januar$' --benchmark_min_time=0.000001 2>&1)
code=$?
if [ "$code" != 1 ] || ! grep -q "ERROR OCCURRED: 'the game showed a box: .*nicht *gespeichert" <<< "$ausgabe"; then
  echo "a January tick whose autosave failed ended with $code:"
  echo "$ausgabe" | tail -20
  exit 1
fi
