#!/usr/bin/env bash
# A test script under the TMPDIRs a user's shell may hand over: empty (taken
# as unset), relative to the folder it is run from (ones that are there and
# ones that are not, two beginning with a dash, with a space and umlauts),
# each run from a folder of its own. Each run must pass, leave nothing
# behind in the relative folder and make nothing outside it: neither beside
# it nor at the top of the filesystem, where a folder name that came back
# empty would put it. Usage: tmpdir_formen.sh SCRIPT ARGUMENT...
#
# The top of the filesystem is shared with every other process, which may
# make and remove a name there while a run goes on: a name new there after
# the run counts only when the run's own processes made it. strace follows
# each of them and writes down every call that made a name (a folder, a
# file, a node, a link, a rename's target); a name new at the top is the
# run's when such a call gave it as the last part of its path, absolute or
# relative to where the process had gone (mkdir -p makes each part of its
# path from inside its parent). The runs go without the leak check, which
# stops its process as a debugger does, and a traced process cannot be.
set -euo pipefail
skript=$1; shift
source "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam/temp_ordner.sh"
wirt=$(temp_ordner)
spur=$(temp_ordner) || { rm -rf -- "$wirt"; exit 1; }
trap 'rm -rf -- "$wirt" "$spur"' EXIT
# Without strace, or where no process may be traced (a container that
# forbids it), the whole top of the filesystem is compared as it was before
# and after each run: a stricter check, which another process's names there
# can fail.
verfolgen=(strace -ff -qq -z -xx -s 65535 --seccomp-bpf -e trace=%file -e signal=none -o "$spur/lauf")
if ! command -v strace > /dev/null || ! strace -qq -o /dev/null true 2> /dev/null; then
  echo "note: no process can be traced here; every new name at the top of the filesystem counts"
  verfolgen=()
fi
mkdir -- "$wirt/rel" "$wirt/-da ü"
# The names in FOLDER that are not in the list LIST, one a line.
neu_in() {  # LIST FOLDER
  comm -13 <(printf '%s\n' "$1" | sort) <(ls -A -- "$2" | sort)
}
# A name as strace writes a string with -xx: each byte as \xhh.
als_hex() {  # NAME
  printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n' | sed 's/../\\x&/g'
}
# The last part of each path that a traced call made, as strace wrote it:
# the last string of the call is the path it made (the target of a rename,
# a link or a symlink), trailing slashes dropped.
gemachte_namen() {  # TRACE_FILE...
  awk '{
      aufruf = $0; sub(/\(.*/, "", aufruf)
      macht = aufruf ~ /^(mkdir|mkdirat|mknod|mknodat|creat|link|linkat|symlink|symlinkat|rename|renameat|renameat2)$/ ||
              (aufruf ~ /^open(at|at2)?$/ && /O_CREAT/)
      n = split($0, teil, "\"")
      if (!macht || n < 3) next
      pfad = teil[n - 1]
      while (pfad ~ /\\x2f$/) pfad = substr(pfad, 1, length(pfad) - 4)
      k = split(pfad, stueck, /\\x2f/)
      if (stueck[k] != "") print stueck[k]
    }' "$@" | sort -u
}
[ ${#verfolgen[@]} -eq 0 ] || export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fehler=0
for tmpdir in "" "rel" "-rel ü x" "-da ü"; do
  oben=$(ls -A /)
  hier=$(ls -A -- "$wirt")
  rm -f -- "$spur"/lauf.*
  if ! ausgabe=$(cd -- "$wirt" && TMPDIR=$tmpdir "${verfolgen[@]}" bash -- "$skript" "$@" 2>&1); then
    echo "TMPDIR='$tmpdir': the run failed:"; echo "$ausgabe" | head -20; fehler=1
  fi
  if [ -n "$tmpdir" ] && [ -n "$(ls -A -- "$wirt/$tmpdir" 2>/dev/null)" ]; then
    echo "TMPDIR='$tmpdir': left behind:"; ls -A -- "$wirt/$tmpdir"; fehler=1
  fi
  beiher=$(neu_in "$hier" "$wirt" | grep -vxF -- "$tmpdir" || true)
  [ -z "$beiher" ] || { echo "TMPDIR='$tmpdir': made beside it:"; echo "$beiher"; fehler=1; }
  oben_neu=$(neu_in "$oben" / || true)
  if [ ${#verfolgen[@]} -eq 0 ]; then
    beiher=$oben_neu
  else
    gemacht=$(gemachte_namen "$spur"/lauf.*)
    beiher=$(while IFS= read -r name; do
             [ -n "$name" ] && grep -qxF -- "$(als_hex "$name")" <<< "$gemacht" && printf '%s\n' "$name"
             done <<< "$oben_neu" || true)
  fi
  [ -z "$beiher" ] || { echo "TMPDIR='$tmpdir': made at the top of the filesystem:"; echo "$beiher"; fehler=1; }
done
exit $fehler
