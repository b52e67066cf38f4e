# The X displays that the tests and scripts start for themselves. Display
# numbers 600..999 are kept for them: a desktop takes :0 and a few after it,
# remote logins and virtual desktops the numbers from 10 up to a few dozen,
# and xvfb-run :99, so a number of this range takes nobody's display, and a
# display that someone starts later on a low number finds it free. A number
# is taken by its lock file /tmp/.X<n>-lock, as an X server takes one: no
# server started meanwhile takes it, and no two tests share it. A number
# whose lock file or socket stands (someone else's server, or another
# test's) is passed over.
#
# Usage: source this file (it runs under set -e and set -u as well), then
#   nimm_anzeige                     reserves a number of the range for this
#                                    shell: $anzeige_nummer
#   gib_anzeige_frei N               gives number N back
#   starte_xvfb ORDNER [OPTION...]   starts Xvfb (with its OPTIONs) on a
#                                    reserved number and waits until it takes
#                                    connections: $xvfb_nummer, $xvfb_pid; its
#                                    messages go to ORDNER/xvfb.log
#   beende_xvfb                      ends it and gives its number back
ANZEIGE_ERSTE=600
ANZEIGE_LETZTE=999

# Whether display N has a server's socket, in the file system or in the
# abstract namespace (where a server whose /tmp is another listens too).
anzeige_hat_socket() {
  [ -e "/tmp/.X11-unix/X$1" ] || [ -L "/tmp/.X11-unix/X$1" ] ||
    grep -q -- "[ @]/tmp/\.X11-unix/X$1\$" /proc/net/unix 2> /dev/null
}

# The lock file's text for this shell, as an X server writes its own: the
# process number in ten places and a line end.
anzeige_sperrtext() { printf '%10d\n' "$$"; }

nimm_anzeige() {
  local n neu
  neu=$(mktemp /tmp/.montanor-anzeige.XXXXXX) || return 1
  anzeige_sperrtext > "$neu"
  chmod 444 -- "$neu"
  for ((n = ANZEIGE_ERSTE; n <= ANZEIGE_LETZTE; n++)); do
    if [ -e "/tmp/.X$n-lock" ] || [ -L "/tmp/.X$n-lock" ] || anzeige_hat_socket "$n"; then continue; fi
    # A link is made whole or not at all, and never over a file that stands:
    # a server never reads a lock half written, and of two takers one wins.
    ln -- "$neu" "/tmp/.X$n-lock" 2> /dev/null || continue
    # A server that took no lock may have made its socket meanwhile.
    if anzeige_hat_socket "$n"; then
      rm -f -- "/tmp/.X$n-lock"
      continue
    fi
    rm -f -- "$neu"
    anzeige_nummer=$n
    return 0
  done
  rm -f -- "$neu"
  return 1
}

gib_anzeige_frei() {
  local sperre="/tmp/.X$1-lock"
  # Only this shell's own lock: a stale one that a server took over is its.
  if [ "$(cat -- "$sperre" 2> /dev/null)" = "$(anzeige_sperrtext)" ]; then rm -f -- "$sperre"; fi
  return 0
}

starte_xvfb() {
  local ordner=$1 versuch i
  shift
  xvfb_pid=
  xvfb_nummer=
  # A number that another server takes between the look and the start
  # makes Xvfb fail; the next one is tried.
  for versuch in 1 2 3 4 5; do
    nimm_anzeige || {
      echo "no free display number in $ANZEIGE_ERSTE..$ANZEIGE_LETZTE" >&2
      return 1
    }
    : > "$ordner/xvfb.bereit"
    # With -displayfd it writes its number once it takes connections, and
    # makes no lock file of its own: the one taken above holds the number.
    Xvfb ":$anzeige_nummer" -displayfd 3 "$@" 3> "$ordner/xvfb.bereit" > "$ordner/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for i in $(seq 1 1200); do
      if [ -s "$ordner/xvfb.bereit" ]; then
        xvfb_nummer=$anzeige_nummer
        return 0
      fi
      kill -0 "$xvfb_pid" 2> /dev/null || break
      sleep 0.1
    done
    kill -TERM "$xvfb_pid" 2> /dev/null || true
    wait "$xvfb_pid" 2> /dev/null || true
    xvfb_pid=
    gib_anzeige_frei "$anzeige_nummer"
  done
  echo "Xvfb did not start:" >&2
  cat -- "$ordner/xvfb.log" >&2
  return 1
}

beende_xvfb() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill -TERM "$xvfb_pid" 2> /dev/null || true
    wait "$xvfb_pid" 2> /dev/null || true
  fi
  xvfb_pid=
  if [ -n "${xvfb_nummer:-}" ]; then gib_anzeige_frei "$xvfb_nummer"; fi
  xvfb_nummer=
  return 0
}
