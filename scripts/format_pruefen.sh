#!/usr/bin/env bash
# Checks that every C++ file of the project is formatted as the project's
# .clang-format files say; lists the files that are not and exits non-zero.
# scripts/format.sh formats them.
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
cd "$wurzel"
abweichend=0
while IFS= read -r -d '' datei; do
  if ! clang-format --style=file "$datei" | cmp -s - "$datei"; then
    echo "not formatted: $datei"
    abweichend=$((abweichend + 1))
  fi
done < <(git ls-files -z -- '*.cpp' '*.h')
if [ "$abweichend" -gt 0 ]; then
  echo "$abweichend files differ from .clang-format; scripts/format.sh formats them" >&2
  exit 1
fi
