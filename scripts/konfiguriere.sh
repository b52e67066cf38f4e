#!/usr/bin/env bash
# Configures a build folder for Ninja, once: a folder configured earlier
# with another generator (a checkout from before the scripts used Ninja) is
# configured afresh, its compiled objects left to the new generator.
#   scripts/konfiguriere.sh FOLDER CMAKE-OPTION...
set -euo pipefail
wurzel=$(cd "$(dirname "$0")/.." && pwd)
ordner=$1
shift
cache="$ordner/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
  rm -rf "$cache" "$ordner/CMakeFiles"
fi
if [ ! -f "$cache" ]; then
  # ccache, where a developer has it, only speeds up rebuilds; CI does without.
  starter=()
  command -v ccache > /dev/null && starter=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S "$wurzel" -B "$ordner" -G Ninja "${starter[@]}" "$@" > /dev/null
fi
