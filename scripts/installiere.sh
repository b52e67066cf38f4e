#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
#   scripts/installiere.sh [STAMP]
# With STAMP (a file in the caller's build folder) a check that found every
# package is remembered until the package database or this list changes
# again: a warm ./run or ./test then spends no time on it.
set -euo pipefail
stempel=${1:-}
datenbank=/var/lib/dpkg/status
if [ -n "$stempel" ] && [ -f "$stempel" ] && [ -f "$datenbank" ] && [ "$stempel" -nt "$datenbank" ] \
  && [ "$stempel" -nt "${BASH_SOURCE[0]}" ]; then
  exit 0
fi
# clang-14 builds the data builder a second time in the tests, whose data
# set must come out of it byte for byte as out of g++.
pakete=(cmake ninja-build g++ clang-14 libsdl2-dev libgtest-dev libbenchmark-dev clang-format libxxhash-dev xvfb xdotool
  strace util-linux)
# One query for all of them: a warm ./run should not wait for one per package.
vorhanden=$(dpkg-query -W -f='${Package} ${Status}\n' "${pakete[@]}" 2>/dev/null | awk '$NF == "installed" { print $1 }' || true)
fehlend=()
for p in "${pakete[@]}"; do
  [[ $'\n'"$vorhanden"$'\n' == *$'\n'"$p"$'\n'* ]] || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installing: ${fehlend[*]}"
  sudo_cmd=""
  [ "$(id -u)" != "0" ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${fehlend[@]}"
fi
if [ -n "$stempel" ]; then
  mkdir -p "$(dirname "$stempel")"
  touch "$stempel"
fi
