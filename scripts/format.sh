#!/usr/bin/env bash
# Formats every C++ file of the project in place with clang-format and the
# project's .clang-format files.
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
cd "$wurzel"
# The list is made first: a failure to list fails the script.
liste=$(mktemp)
trap 'rm -f "$liste"' EXIT
bash "$wurzel/scripts/quelldateien.sh" '*.cpp' '*.h' > "$liste"
xargs -0 -r clang-format -i --style=file < "$liste"
