#!/usr/bin/env bash
# Checks that every C++ file of the project is formatted as the project's
# .clang-format files say; lists the files that are not and exits non-zero.
# scripts/format.sh formats them.
#   scripts/format_pruefen.sh [STAMP]
# With STAMP (a file in the caller's build folder) a check that passed is
# remembered: the next one looks only at the files changed since it began,
# and at all of them again when a .clang-format file or the formatter
# changed. The files are checked on every core at once.
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
cd "$wurzel"
stempel=${1:-}

alle=1
if [ -n "$stempel" ] && [ -f "$stempel" ]; then
  alle=0
  formatierer=$(command -v clang-format || true)
  while IFS= read -r -d '' stil; do
    [ "$stil" -nt "$stempel" ] && alle=1
  done < <(git ls-files -z -- '.clang-format' '*/.clang-format')
  [ -n "$formatierer" ] && [ "$formatierer" -nt "$stempel" ] && alle=1
fi

# The moment this check begins: a file changed while it runs is newer than
# the stamp it leaves, and so is checked again next time.
if [ -n "$stempel" ]; then
  mkdir -p "$(dirname "$stempel")"
  beginn="$stempel.neu"
  touch "$beginn"
fi

# Files taken out of the tree but not yet out of the index are not there to check.
dateien() {
  while IFS= read -r -d '' datei; do
    [ -f "$datei" ] || continue
    if [ "$alle" = 1 ] || [ "$datei" -nt "$stempel" ]; then printf '%s\0' "$datei"; fi
  done < <(git ls-files -z -- '*.cpp' '*.h')
}

# One line per file that differs; the formatter runs on every core.
abweichungen=$(dateien | xargs -0 -r -n 8 -P "$(nproc)" sh -c '
  for datei do
    clang-format --style=file "$datei" | cmp -s - "$datei" || echo "not formatted: $datei"
  done' sh)
if [ -n "$abweichungen" ]; then
  printf '%s\n' "$abweichungen" | sort
  [ -n "$stempel" ] && rm -f "$beginn"
  echo "$(printf '%s\n' "$abweichungen" | wc -l) files differ from .clang-format; scripts/format.sh formats them" >&2
  exit 1
fi
[ -n "$stempel" ] && mv -f "$beginn" "$stempel"
exit 0
