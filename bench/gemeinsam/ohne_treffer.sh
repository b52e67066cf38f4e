#!/usr/bin/env bash
# A benchmark program run with a filter that matches none of its benchmarks
# must end with an error, not pass with a warning: once with the filter on
# the command line, once in BENCHMARK_FILTER. Usage: ohne_treffer.sh PROGRAM
set -uo pipefail
programm=$1
fehler=0
pruefe() {
  local wie=$1; shift
  local ausgabe code
  ausgabe=$("$@" 2>&1)
  code=$?
  # 1, the program's own refusal; a crash or a sanitizer's report is no pass.
  if [ "$code" != 1 ] || ! grep -q "no benchmark ran" <<< "$ausgabe"; then
    echo "a filter matching nothing ($wie) ended with $code:"
    echo "$ausgabe" | head -20
    fehler=1
  fi
}
pruefe "command line" "$programm" --benchmark_filter=^keiner_passt$
pruefe "BENCHMARK_FILTER" env BENCHMARK_FILTER=^keiner_passt$ "$programm"
exit $fehler
