#!/usr/bin/env bash
# Lists the project's files whose names match the given patterns, each
# ended by a NUL, relative to the project's root: git's list in a checkout;
# in a copy of the tree without git (a download of the sources, say) every
# such file below the root but in hidden folders and build folders (those
# holding a CMakeCache.txt). Fails when it can list neither way.
#   scripts/quelldateien.sh PATTERN...
# A PATTERN is a file name pattern ('*.cpp'); one with a folder part
# ('*/.clang-format') matches the name in any folder below the root.
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd -P)
cd "$wurzel"
if command -v git > /dev/null && [ "$(git rev-parse --show-toplevel 2> /dev/null || true)" = "$wurzel" ]; then
  exec git ls-files -z -- "$@"
fi
namen=()
for muster in "$@"; do
  [ ${#namen[@]} -gt 0 ] && namen+=(-o)
  namen+=(-name "${muster##*/}")
done
find . -mindepth 1 \( -type d \( -name '.*' -o -exec test -e '{}/CMakeCache.txt' \; \) \) -prune \
  -o -type f \( "${namen[@]}" \) -printf '%P\0'
