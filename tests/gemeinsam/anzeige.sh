# The X displays that the tests and scripts start for themselves. Display
# numbers 600..999 are kept for them: a desktop takes :0 and a few after it,
# remote logins and virtual desktops the numbers from 10 up to a few dozen,
# and xvfb-run :99, so a number of this range takes nobody's display, and a
# display that someone starts later on a low number finds it free. A number
# is taken by its lock file /tmp/.X<n>-lock, made as an X server makes one:
# the process number written into /tmp/.tX<n>-lock, which is then linked to
# the lock. No server started meanwhile takes the number, and no two tests
# share it. A number whose server runs (its lock names a process that runs,
# or someone listens on its socket), or whose lock someone is making, is
# passed over. What a server or taker that is gone left behind is cleared,
# as an X server clears it, and the number taken: a lock, or a lock in the
# making, naming a process that runs no more (or naming none, empty, past
# its first minute), and a socket file nobody listens on past its first
# minute. A test killed outright (a timeout's KILL) leaves its lock, and
# its server's socket where the server was killed with it, and the range
# would fill up on a machine that never reboots. The servers (and a test's
# relay) are bound to the shell that started them: they end with it
# however it ends, a KILL of that shell alone too, which no trap of it
# sees, and leave their numbers to be taken.
#
# Usage: source this file (it runs under set -e and set -u as well), then
#   nimm_anzeige [NAME]              reserves a number of the range for this
#                                    shell: $anzeige_nummer; the variable
#                                    NAME holds the number from before its
#                                    lock is made, so that a trap on EXIT
#                                    that gives NAME's number back gives it
#                                    back whenever a signal comes
#   gib_anzeige_frei N               gives number N back
#   starte_xvfb ORDNER [OPTION...]   starts Xvfb (with its OPTIONs) on a
#                                    reserved number and waits until it takes
#                                    connections: $xvfb_nummer, $xvfb_pid; its
#                                    messages go to ORDNER/xvfb.log
#   beende_xvfb                      ends it and gives its number back, also
#                                    while it starts (from a trap on EXIT)
#   anzeige_gebunden COMMAND [ARG...]
#                                    starts COMMAND in the background, bound
#                                    to this shell: $! is its process, which
#                                    gets a terminate once the shell ends;
#                                    called from a subshell, it ends with
#                                    the subshell
ANZEIGE_ERSTE=600
ANZEIGE_LETZTE=999
# Where the X servers keep their lock files and their sockets. The tests of
# this helper set folders of their own, where no server of the machine is.
ANZEIGE_SPERREN=/tmp
ANZEIGE_SOCKETS=/tmp/.X11-unix
# How long a lock in the making that names nobody, or a socket file nobody
# listens on, counts as one that its maker is still at: a server makes the
# file, then writes its number into it or listens on it.
ANZEIGE_JUNG_SEKUNDEN=60

# Whether process PID runs: this shell may signal it, or /proc shows it
# (another user's, which this shell may not signal).
anzeige_laeuft() {
  kill -0 "$1" 2> /dev/null || [ -d "/proc/$1" ]
}

# Whether FILE was changed within the last ANZEIGE_JUNG_SEKUNDEN.
anzeige_jung() {
  local jetzt zeit
  zeit=$(stat -c %Y -- "$1" 2> /dev/null) || return 1
  printf -v jetzt '%(%s)T' -1
  [ $((jetzt - zeit)) -lt "$ANZEIGE_JUNG_SEKUNDEN" ]
}

# The process number that the lock FILE names, as an X server writes it;
# fails for a file that names none (empty, or not a number).
anzeige_sperr_pid() {
  local pid
  # Quiet also when FILE went meanwhile: the error of the redirection
  # goes where the one before it sends it.
  pid=$(tr -d ' \n' 2> /dev/null < "$1") || return 1
  case $pid in '' | *[!0-9]* | ???????????*) return 1 ;; esac
  echo $((10#$pid))
}

# Whether someone listens as display N, on its socket file or in the
# abstract namespace (where a server whose /tmp is another listens too).
anzeige_lauscht() {
  local pfad=$ANZEIGE_SOCKETS/X$1 zeile
  while IFS= read -r zeile; do
    case $zeile in *" $pfad" | *"@$pfad") return 0 ;; esac
  done < <(grep -F -- "$pfad" /proc/net/unix 2> /dev/null)
  return 1
}

# Whether the socket file of display N was left by a server that is gone:
# a socket nobody listens on, past its first minute (a server binds it,
# then listens). Anything else there is someone else's and stays.
anzeige_socket_verlassen() {
  local pfad=$ANZEIGE_SOCKETS/X$1
  [ -S "$pfad" ] && [ ! -L "$pfad" ] && ! anzeige_lauscht "$1" && ! anzeige_jung "$pfad"
}

# Whether display N has a server's socket: someone listens as N, or a file
# stands where its socket goes that no server that is gone left.
anzeige_hat_socket() {
  anzeige_lauscht "$1" && return 0
  if [ -e "$ANZEIGE_SOCKETS/X$1" ] || [ -L "$ANZEIGE_SOCKETS/X$1" ]; then
    anzeige_socket_verlassen "$1" || return 0
  fi
  return 1
}

# The lock file's text for this shell, as an X server writes its own: the
# process number in ten places and a line end.
anzeige_sperrtext() { printf '%10d\n' "$$"; }

# Whether the lock, or the lock in the making, FILE was left by a server
# or taker that is gone: the process it names runs no more, or it names
# none past its first minute (killed before it wrote; one at work has just
# made it, and writes; an X server clears a lock naming none at once). A
# FILE that went while it was read counts as left: nothing of it is there
# to clear. Anything but a plain file is someone else's and stays.
anzeige_sperre_verlassen() {
  local pid
  [ -f "$1" ] && [ ! -L "$1" ] || return 1
  if pid=$(anzeige_sperr_pid "$1"); then
    ! anzeige_laeuft "$pid"
  else
    ! anzeige_jung "$1"
  fi
}

# Removes the lock, or the lock in the making, FILE when it is this shell's.
anzeige_raeume_eigene() {
  if [ "$(cat -- "$1" 2> /dev/null)" = "$(anzeige_sperrtext)" ]; then rm -f -- "$1"; fi
  return 0
}

# The bond is the kernel's parent-death signal, set by the started process
# itself (setpriv, of util-linux) before it becomes COMMAND: it is this
# shell's child, never a subshell's that ends first, as the shell starts a
# plain command in the background without a shell of its own between. A
# shell that ended before the bond was set has given the child to another
# parent: then COMMAND is never started. The bond stays through COMMAND's
# start, and a server's children get none.
anzeige_gebunden() {
  # This shell's number, taken here: the words of a command in the
  # background are expanded in its own process.
  local shell=$BASHPID
  setpriv --pdeathsig TERM -- sh -c '[ "$PPID" = "$1" ] && shift && exec "$@"' anzeige_gebunden "$shell" "$@" &
}

nimm_anzeige() {
  local name=${1:-} n sperre werden socket
  for ((n = ANZEIGE_ERSTE; n <= ANZEIGE_LETZTE; n++)); do
    if [ -n "$name" ]; then printf -v "$name" '%s' ""; fi
    sperre=$ANZEIGE_SPERREN/.X$n-lock
    werden=$ANZEIGE_SPERREN/.tX$n-lock
    socket=$ANZEIGE_SOCKETS/X$n
    if anzeige_hat_socket "$n"; then continue; fi
    if [ -e "$sperre" ] || [ -L "$sperre" ]; then anzeige_sperre_verlassen "$sperre" || continue; fi
    # Another user's file in the sticky /tmp cannot go: it stays, and the
    # number is passed over below.
    if anzeige_sperre_verlassen "$werden"; then rm -f -- "$werden" 2> /dev/null || true; fi
    # NAME holds the number before anything of this shell's stands for it,
    # and never a number that is another's or this shell's for another use.
    if [ -n "$name" ]; then printf -v "$name" '%s' "$n"; fi
    # Made anew or not at all: of two takers of a number one makes it, and
    # the other passes the number over, as it does while a server makes it.
    if [ -e "$werden" ] || [ -L "$werden" ] || ! (set -C && anzeige_sperrtext > "$werden") 2> /dev/null; then
      continue
    fi
    chmod 444 -- "$werden"
    # While this shell's lock in the making stands, no other taker and no
    # server makes or clears the number's lock: a lock left behind is still
    # the one seen when it goes, never one that someone made meanwhile.
    if [ -e "$sperre" ] || [ -L "$sperre" ]; then
      if ! anzeige_sperre_verlassen "$sperre"; then
        anzeige_raeume_eigene "$werden"
        continue
      fi
      rm -f -- "$sperre" 2> /dev/null || true
    fi
    # A link is made whole or not at all, and never over a file that stands:
    # a server never reads a lock half written, and of two takers one wins.
    if ! ln -- "$werden" "$sperre" 2> /dev/null; then
      anzeige_raeume_eigene "$werden"
      continue
    fi
    # The number is this shell's now: a socket that a server that is gone
    # left goes, as a server starting there clears it.
    if anzeige_socket_verlassen "$n"; then rm -f -- "$socket" 2> /dev/null || true; fi
    # A server that took no lock may have made its socket meanwhile, or the
    # socket left behind is another user's and stays; and a taker that
    # cleared a lock in the making it found left behind may have cleared
    # this shell's, so that the link took another's: then the number is not
    # this shell's, and it is given up.
    if anzeige_hat_socket "$n" || [ -e "$socket" ] || [ -L "$socket" ] ||
      [ "$(cat -- "$sperre" 2> /dev/null)" != "$(anzeige_sperrtext)" ]; then
      rm -f -- "$sperre" 2> /dev/null || true
      anzeige_raeume_eigene "$werden"
      continue
    fi
    anzeige_raeume_eigene "$werden"
    anzeige_nummer=$n
    return 0
  done
  if [ -n "$name" ]; then printf -v "$name" '%s' ""; fi
  return 1
}

gib_anzeige_frei() {
  # Only this shell's own lock: a stale one that a server took over is its.
  # The lock in the making stands beside it when a signal came while the
  # lock was made.
  anzeige_raeume_eigene "$ANZEIGE_SPERREN/.X$1-lock"
  anzeige_raeume_eigene "$ANZEIGE_SPERREN/.tX$1-lock"
}

starte_xvfb() {
  local ordner=$1 versuch i
  shift
  xvfb_pid=
  xvfb_nummer=
  # A number that another server takes between the look and the start
  # makes Xvfb fail; the next one is tried.
  for versuch in 1 2 3 4 5; do
    # Known to beende_xvfb from before its lock is made: a test ended (by a
    # terminate or a hang-up) while its server starts gives the number back
    # too.
    nimm_anzeige xvfb_nummer || {
      echo "no free display number in $ANZEIGE_ERSTE..$ANZEIGE_LETZTE" >&2
      return 1
    }
    : > "$ordner/xvfb.bereit"
    # With -displayfd it writes its number once it takes connections, and
    # makes no lock file of its own: the one taken above holds the number.
    # A terminate that comes just after the fork runs the trap before the
    # server's pid is noted: beende_xvfb then finds it as the newest job.
    xvfb_job_davor=${!:--}
    anzeige_gebunden Xvfb ":$anzeige_nummer" -displayfd 3 "$@" 3> "$ordner/xvfb.bereit" > "$ordner/xvfb.log" 2>&1
    xvfb_pid=$!
    xvfb_job_davor=
    for i in $(seq 1 1200); do
      if [ -s "$ordner/xvfb.bereit" ]; then return 0; fi
      kill -0 "$xvfb_pid" 2> /dev/null || break
      sleep 0.1
    done
    beende_xvfb
  done
  echo "Xvfb did not start:" >&2
  cat -- "$ordner/xvfb.log" >&2
  return 1
}

beende_xvfb() {
  if [ -z "${xvfb_pid:-}" ] && [ -n "${xvfb_job_davor:-}" ] && [ "${!:--}" != "$xvfb_job_davor" ]; then
    xvfb_pid=$!
  fi
  xvfb_job_davor=
  if [ -n "${xvfb_pid:-}" ]; then
    kill -TERM "$xvfb_pid" 2> /dev/null || true
    wait "$xvfb_pid" 2> /dev/null || true
  fi
  xvfb_pid=
  if [ -n "${xvfb_nummer:-}" ]; then gib_anzeige_frei "$xvfb_nummer"; fi
  xvfb_nummer=
  return 0
}
