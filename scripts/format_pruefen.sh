#!/usr/bin/env bash
# Checks that every C++ file of the project is formatted as the project's
# .clang-format files say; lists the files that are not and exits non-zero.
# scripts/format.sh formats them.
#   scripts/format_pruefen.sh [STAMP]
# With STAMP (a file in the caller's build folder) a check that passed is
# remembered: the next one looks only at the files changed since it began,
# and at all of them again when a .clang-format file or the formatter
# changed. The files are checked on every core at once. Outside a git
# checkout it finds the files as scripts/quelldateien.sh says.
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
# A relative TMPDIR names a folder below the one the script was started in,
# not below the tree it moves to.
case ${TMPDIR:-} in '' | /*) ;; *) export TMPDIR=$PWD/$TMPDIR ;; esac
cd "$wurzel"
stempel=${1:-}

# Every list is made before it is read, so that a failure to list fails the
# check instead of leaving it nothing to check.
liste=$(mktemp)
stile=$(mktemp)
trap 'rm -f "$liste" "$stile"' EXIT
bash "$wurzel/scripts/quelldateien.sh" '*.cpp' '*.h' > "$liste"
if [ ! -s "$liste" ]; then
  echo "no C++ files found below $wurzel" >&2
  exit 1
fi

alle=1
if [ -n "$stempel" ] && [ -f "$stempel" ]; then
  alle=0
  formatierer=$(command -v clang-format || true)
  bash "$wurzel/scripts/quelldateien.sh" '.clang-format' '*/.clang-format' > "$stile"
  while IFS= read -r -d '' stil; do
    [ "$stil" -nt "$stempel" ] && alle=1
  done < "$stile"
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
  done < "$liste"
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
