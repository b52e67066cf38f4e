#!/usr/bin/env bash
# The format check in a copy of the sources without git (a download of the
# tree, say): it still finds the C++ files, fails on one that is not
# formatted and names it, passes a formatted tree, and leaves build folders
# alone. Usage: format_pruefen_ohne_git.sh SOURCE_ROOT
set -euo pipefail
quelle=$1
source "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam/temp_ordner.sh"
ordner=$(temp_ordner)
trap 'rm -rf -- "$ordner"' EXIT
# No git above the copy may answer for it.
export GIT_CEILING_DIRECTORIES=$ordner
mkdir -p "$ordner/scripts" "$ordner/src/teil" "$ordner/build-test/erzeugt"
cp "$quelle/.clang-format" "$ordner/"
cp "$quelle/scripts/format_pruefen.sh" "$quelle/scripts/quelldateien.sh" "$ordner/scripts/"
schlecht='int  f ( ){return 1;}'
( cd "$ordner" && printf '%s\n' "$schlecht" | clang-format --style=file --assume-filename=gut.cpp ) > "$ordner/src/teil/gut.cpp"
# A build folder's files are no sources, however they look.
touch "$ordner/build-test/CMakeCache.txt"
printf '%s\n' "$schlecht" > "$ordner/build-test/erzeugt/erzeugt.cpp"

if ! ausgabe=$(bash "$ordner/scripts/format_pruefen.sh" 2>&1); then
  echo "a formatted tree failed the check:"; echo "$ausgabe"; exit 1
fi
printf '%s\n' "$schlecht" > "$ordner/src/teil/schlecht.h"
set +e
ausgabe=$(bash "$ordner/scripts/format_pruefen.sh" 2>&1)
code=$?
set -e
if [ "$code" = 0 ] || ! grep -qx "not formatted: src/teil/schlecht.h" <<< "$ausgabe"; then
  echo "a file not formatted passed the check (exit $code):"; echo "$ausgabe"; exit 1
fi
if grep -q "erzeugt" <<< "$ausgabe"; then
  echo "the check looked into a build folder:"; echo "$ausgabe"; exit 1
fi
# With no C++ file at all there is nothing it could have checked.
rm "$ordner/src/teil/"*
if bash "$ordner/scripts/format_pruefen.sh" > /dev/null 2>&1; then
  echo "a tree without C++ files passed the check"; exit 1
fi
echo ok
