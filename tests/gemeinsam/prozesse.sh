# What the test scripts read of processes in /proc: whether the process
# they saw still runs (not another that got its number meanwhile), and
# which processes run below one.
#
# Usage: source this file (it runs under set -e and set -u as well), then
#   prozess_start PID       prints the start time of PID while it runs;
#                           fails once it ended, also while it waits for
#                           its parent to note its end
#   laeuft_noch PID START   whether PID, begun at START, runs
#   nachkommen PID          prints each process below PID (its children,
#                           theirs, and so on) as PID:START, one a line
#   prozess_kinder PID      likewise, PID's own children only

prozess_start() {  # PID
  local s
  # Quiet also when the process went meanwhile: the error of the
  # redirection goes where the one before it sends it.
  read -r s 2> /dev/null < "/proc/$1/stat" || return 1
  # The fields after the name, which may hold spaces and parentheses
  # itself: the state first, the start time the twentieth.
  s=(${s##*) })
  [ "${s[0]}" != Z ] && echo "${s[19]}"
}

laeuft_noch() { [ "$(prozess_start "$1")" = "$2" ]; }

# Every process's children, as PID:START separated by spaces, in
# prozess_unter[PARENT]: one pass over /proc, so that what is read fits
# one moment as well as it can.
prozess_baum() {
  local datei s pid
  declare -gA prozess_unter=()
  for datei in /proc/[0-9]*/stat; do
    read -r s 2> /dev/null < "$datei" || continue
    pid=${datei#/proc/}
    pid=${pid%/stat}
    s=(${s##*) })
    [ "${s[0]}" != Z ] || continue
    prozess_unter[${s[1]}]+=" $pid:${s[19]}"
  done
}

prozess_kinder() {  # PID
  prozess_baum
  local p
  for p in ${prozess_unter[$1]:-}; do echo "$p"; done
}

nachkommen() {  # PID
  prozess_baum
  local offen=("$1") p
  while [ ${#offen[@]} -gt 0 ]; do
    for p in ${prozess_unter[${offen[0]}]:-}; do
      echo "$p"
      offen+=("${p%%:*}")
    done
    offen=("${offen[@]:1}")
  done
}
