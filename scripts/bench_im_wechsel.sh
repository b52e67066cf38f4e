#!/usr/bin/env bash
# Times one benchmark program of two builds in turn, A B A B ..., pinned to
# one core, once for each vector way named, and prints per way and
# benchmark the middle of each build's round figures and their ratio B / A,
# with the smallest and largest ratio of a single round, then the fastest
# repetition of each build over all rounds and their ratio. Each round is
# one run of the program with BENCH_WIEDERHOLUNGEN (5) repetitions, of
# which it takes the middle; a ratio of the middles holds when the
# machine's speed drifts, as the two builds run side by side. On a machine
# shared with others, whose speed halves now and then for a whole run, the
# fastest repetitions tell the builds apart where the middles cannot.
#   scripts/bench_im_wechsel.sh BUILD_A BUILD_B PROGRAM FILTER [ROUNDS] [WAYS]
# BUILD_A and BUILD_B are release build folders with benchmarks (each finds
# the data set it was built with; MONTANOR_DATEN names another); PROGRAM is
# the benchmark program's name (ansicht_bench), FILTER its benchmark filter;
# ROUNDS (9) runs of each build per way; WAYS (nativ) the values of
# MONTANOR_VEKTOR to run with, "nativ" for none. BENCH_KERN names the core
# (default the last one). For example, a full redraw and the ground layer
# by every way, against the build of an older commit:
#   scripts/bench_im_wechsel.sh ../alt/build-rel build-rel ansicht_bench \
#     'voller_neuaufbau|gelaende_schicht' 9 'einfach sse2 avx2 nativ'
set -euo pipefail
if [ $# -lt 4 ]; then
  awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"
  exit 2
fi
a=$1
b=$2
programm=$3
filter=$4
runden=${5:-9}
wege=${6:-nativ}
kern=${BENCH_KERN:-$(($(nproc) - 1))}
wiederholungen=${BENCH_WIEDERHOLUNGEN:-5}
for ordner in "$a" "$b"; do
  if [ ! -x "$ordner/bench/$programm" ]; then
    echo "no $ordner/bench/$programm: build the folder with benchmarks (target $programm)" >&2
    exit 2
  fi
done
zeiten=$(mktemp)
meldungen=$(mktemp)
trap 'rm -f "$zeiten" "$zeiten.runde" "$meldungen"' EXIT

echo "processor: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), core $kern"
echo "A: $a"
echo "B: $b"
# One round of one build: the middle and the fastest of its repetitions,
# per benchmark, in its own time unit (both builds report the same). A run that fails ends
# the script with what the program said.
runde() {
  local weg=$1 seite=$2 ordner=$3 r=$4
  local umgebung=()
  [ "$weg" != nativ ] && umgebung=(MONTANOR_VEKTOR="$weg")
  if ! env "${umgebung[@]}" taskset -c "$kern" "$ordner/bench/$programm" --benchmark_filter="$filter" \
    --benchmark_repetitions="$wiederholungen" --benchmark_format=csv > "$zeiten.runde" 2> "$meldungen"; then
    echo "$ordner/bench/$programm failed (way $weg):" >&2
    cat "$meldungen" >&2
    exit 1
  fi
  awk -F, -v weg="$weg" -v seite="$seite" -v r="$r" '
      NR == 1 { next }
      { name = $1; gsub(/"/, "", name) }
      name ~ /_median$/ { sub(/_median$/, "", name); mitte[name] = $3; einheit[name] = $5; next }
      name ~ /_(mean|stddev|cv)$/ { next }
      !(name in schnell) || $3 < schnell[name] { schnell[name] = $3 }
      END { for (name in mitte) print weg, name, seite, r, mitte[name], einheit[name], schnell[name] }' \
    "$zeiten.runde" >> "$zeiten"
}
for weg in $wege; do
  for r in $(seq 1 "$runden"); do
    runde "$weg" A "$a" "$r"
    runde "$weg" B "$b" "$r"
  done
done

sort -k1,1 -k2,2 -s "$zeiten" | awk '
  function mitte(werte, n,    i, j, t) {
    for (i = 2; i <= n; ++i)
      for (j = i; j > 1 && werte[j - 1] > werte[j]; --j) { t = werte[j]; werte[j] = werte[j - 1]; werte[j - 1] = t }
    return n % 2 ? werte[(n + 1) / 2] : (werte[n / 2] + werte[n / 2 + 1]) / 2
  }
  function ausgabe(    n, i, ra, rb, q, tief, hoch, sa, sb) {
    if (schluessel == "") return
    n = 0; tief = 1e9; hoch = 0
    delete ra; delete rb; delete q
    sa = 1e30; sb = 1e30
    for (i in zeit_a) if (i in zeit_b) {
      ++n; ra[n] = zeit_a[i]; rb[n] = zeit_b[i]; q[n] = zeit_b[i] / zeit_a[i]
      if (schnell_a[i] < sa) sa = schnell_a[i]
      if (schnell_b[i] < sb) sb = schnell_b[i]
    }
    if (n == 0) return
    for (i = 1; i <= n; ++i) { if (q[i] < tief) tief = q[i]; if (q[i] > hoch) hoch = q[i] }
    printf "%-8s %-44s %9.3f %9.3f %s  B/A %.3f (%.3f to %.3f, %d rounds)  fastest %.3f %.3f B/A %.3f\n", weg,
      name, mitte(ra, n), mitte(rb, n), einheit, mitte(rb, n) / mitte(ra, n), tief, hoch, n, sa, sb, sb / sa
  }
  {
    if ($1 " " $2 != schluessel) {
      ausgabe(); schluessel = $1 " " $2; weg = $1; name = $2
      delete zeit_a; delete zeit_b; delete schnell_a; delete schnell_b
    }
    if ($3 == "A") { zeit_a[$4] = $5; schnell_a[$4] = $7 } else { zeit_b[$4] = $5; schnell_b[$4] = $7 }
    einheit = $6
  }
  END { ausgabe() }'
