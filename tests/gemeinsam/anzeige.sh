# The X displays that the tests and scripts start for themselves. Display
# numbers 600..999 are kept for them: a desktop takes :0 and a few after it,
# remote logins and virtual desktops the numbers from 10 up to a few dozen,
# and xvfb-run :99, so a number of this range takes nobody's display, and a
# display that someone starts later on a low number finds it free. A number
# is taken by its lock file /tmp/.X<n>-lock, made as an X server makes one:
# the process number written into /tmp/.tX<n>-lock, which is then linked to
# the lock. No server started meanwhile takes the number, and no two tests
# share it. A number whose lock file or socket stands (someone else's
# server, or another test's), or whose lock someone is making, is passed
# over.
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
# Where the X servers keep their lock files.
ANZEIGE_SPERREN=/tmp

# Whether display N has a server's socket, in the file system or in the
# abstract namespace (where a server whose /tmp is another listens too).
anzeige_hat_socket() {
  [ -e "/tmp/.X11-unix/X$1" ] || [ -L "/tmp/.X11-unix/X$1" ] ||
    grep -q -- "[ @]/tmp/\.X11-unix/X$1\$" /proc/net/unix 2> /dev/null
}

# The lock file's text for this shell, as an X server writes its own: the
# process number in ten places and a line end.
anzeige_sperrtext() { printf '%10d\n' "$$"; }

# Whether the lock in the making FILE was left by a taker that is gone: the
# process it names runs no more, or it names none (killed before it wrote).
# Anything but a plain file is someone else's and stays.
anzeige_werden_verlassen() {
  local pid
  [ -f "$1" ] && [ ! -L "$1" ] || return 1
  pid=$(tr -d ' \n' < "$1" 2> /dev/null) || return 1
  case $pid in '' | *[!0-9]*) return 0 ;; esac
  [ ! -d "/proc/$pid" ]
}

# Removes the lock, or the lock in the making, FILE when it is this shell's.
anzeige_raeume_eigene() {
  if [ "$(cat -- "$1" 2> /dev/null)" = "$(anzeige_sperrtext)" ]; then rm -f -- "$1"; fi
  return 0
}

nimm_anzeige() {
  local n sperre werden
  for ((n = ANZEIGE_ERSTE; n <= ANZEIGE_LETZTE; n++)); do
    sperre=$ANZEIGE_SPERREN/.X$n-lock
    werden=$ANZEIGE_SPERREN/.tX$n-lock
    if [ -e "$sperre" ] || [ -L "$sperre" ] || anzeige_hat_socket "$n"; then continue; fi
    if anzeige_werden_verlassen "$werden"; then rm -f -- "$werden"; fi
    # Made anew or not at all: of two takers of a number one makes it, and
    # the other passes the number over, as it does while a server makes it.
    if [ -e "$werden" ] || [ -L "$werden" ] || ! (set -C && anzeige_sperrtext > "$werden") 2> /dev/null; then
      continue
    fi
    chmod 444 -- "$werden"
    # A link is made whole or not at all, and never over a file that stands:
    # a server never reads a lock half written, and of two takers one wins.
    if ! ln -- "$werden" "$sperre" 2> /dev/null; then
      anzeige_raeume_eigene "$werden"
      continue
    fi
    # A server that took no lock may have made its socket meanwhile; and a
    # taker that cleared a lock in the making it found left behind may have
    # cleared this shell's, so that the link took another's: then the lock
    # is not this shell's, and the number is given up.
    if anzeige_hat_socket "$n" || [ "$(cat -- "$sperre" 2> /dev/null)" != "$(anzeige_sperrtext)" ]; then
      rm -f -- "$sperre"
      anzeige_raeume_eigene "$werden"
      continue
    fi
    anzeige_raeume_eigene "$werden"
    anzeige_nummer=$n
    return 0
  done
  return 1
}

gib_anzeige_frei() {
  # Only this shell's own lock: a stale one that a server took over is its.
  anzeige_raeume_eigene "$ANZEIGE_SPERREN/.X$1-lock"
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
