#!/usr/bin/env bash
# Formats every C++ file of the project in place with clang-format and the
# project's .clang-format files.
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
cd "$wurzel"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format -i --style=file
