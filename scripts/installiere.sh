#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
pakete=(cmake ninja-build g++ libsdl2-dev libgtest-dev libbenchmark-dev clang-format)
# One query for all of them: a warm ./run should not wait for one per package.
vorhanden=$(dpkg-query -W -f='${Package} ${Status}\n' "${pakete[@]}" 2>/dev/null | awk '$NF == "installed" { print $1 }' || true)
fehlend=()
for p in "${pakete[@]}"; do
  grep -qx "$p" <<< "$vorhanden" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installing: ${fehlend[*]}"
  sudo_cmd=""
  [ "$(id -u)" != "0" ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${fehlend[@]}"
fi
