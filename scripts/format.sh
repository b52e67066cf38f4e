#!/usr/bin/env bash
# Formats every C++ file of the project in place with clang-format and the
# project's .clang-format files.
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
# A relative TMPDIR names a folder below the one the script was started in,
# not below the tree it moves to.
case ${TMPDIR:-} in '' | /*) ;; *) export TMPDIR=$PWD/$TMPDIR ;; esac
cd "$wurzel"
# The list is made first: a failure to list fails the script.
liste=$(mktemp)
trap 'rm -f "$liste"' EXIT
bash "$wurzel/scripts/quelldateien.sh" '*.cpp' '*.h' > "$liste"
xargs -0 -r clang-format -i --style=file < "$liste"
