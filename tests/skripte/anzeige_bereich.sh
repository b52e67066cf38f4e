#!/usr/bin/env bash
# The displays the tests start (tests/gemeinsam/anzeige.sh): Xvfb runs on a
# number of the range kept for the tests and passes over the numbers whose
# display someone else holds, one whose server keeps its lock file and one
# whose server only listens (started without a lock). While it runs its
# lock file holds the number, so that a second taker gets another; at its
# end the number is free again. A display test whose shell alone is
# killed outright (a KILL no trap sees) leaves neither its Xvfb nor its
# relay (ANZEIGE_TRENNER) running. Then the taking itself, staged on one
# number: each look for a server's socket, before the lock is made and
# after it, on its own; the lock made as an X server makes one, through
# .tX<n>-lock beside it; another taker's lock in the making, left by a
# taker that is gone or made by one at work; what a test killed outright
# leaves (its lock, naming a process that runs no more, and its server's
# socket, nobody listening), cleared and the number taken, on every number
# of the range too, while what a server at work may have just made stays;
# an empty lock, taken past its first minute; a lock that goes while it is
# read, passed in silence; and a test ended by a terminate or a hang-up
# while its Xvfb starts, even just after the fork of Xvfb, which leaves no
# lock and no server running. Skipped (77) without Xvfb.
#   anzeige_bereich.sh ANZEIGE_TRENNER
set -euo pipefail
command -v Xvfb > /dev/null || { echo "Xvfb is missing: skipped"; exit 77; }
trenner=${1:?usage: anzeige_bereich.sh ANZEIGE_TRENNER}
helfer=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam" && pwd)/anzeige.sh
source "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam/temp_ordner.sh"
source "$helfer"
source "$(dirname -- "${BASH_SOURCE[0]}")/../gemeinsam/prozesse.sh"
ordner=$(temp_ordner)
fremde=()
aufraeumen() {
  beende_xvfb
  local p
  for p in "${fremde[@]}"; do
    kill -TERM "$p" 2> /dev/null || true
    wait "$p" 2> /dev/null || true
  done
  rm -rf -- "$ordner"
}
trap aufraeumen EXIT

# Someone else's X server, started as a player starts one, on the first
# number from N on where nobody's is (a lock left behind it takes over, as
# an X server does): sets fremd_nummer once it listens. It is bound to this
# shell as the tests' own servers are: a KILL of this test's shell alone,
# which no trap of it sees, ends it too, where it would run on for good.
fremder_server() {  # N [OPTION...]
  local n=$1 i pid
  shift
  for ((; n <= ANZEIGE_LETZTE; n++)); do
    if { [ -e "/tmp/.X$n-lock" ] && ! anzeige_sperre_verlassen "/tmp/.X$n-lock"; } || anzeige_hat_socket "$n"; then
      continue
    fi
    anzeige_gebunden Xvfb ":$n" -nolisten tcp "$@" > /dev/null 2>&1
    pid=$!
    fremde+=("$pid")
    for i in $(seq 1 1200); do
      kill -0 "$pid" 2> /dev/null || break
      if anzeige_hat_socket "$n"; then
        fremd_nummer=$n
        return 0
      fi
      sleep 0.1
    done
  done
  return 1
}

fremder_server "$ANZEIGE_ERSTE" || { echo "no server of someone else could be started"; exit 1; }
mit_sperre=$fremd_nummer
[ -e "/tmp/.X$mit_sperre-lock" ] || { echo "the plain server on :$mit_sperre keeps no lock file"; exit 1; }
fremder_server $((mit_sperre + 1)) -nolock || { echo "no server without a lock could be started"; exit 1; }
ohne_sperre=$fremd_nummer

starte_xvfb "$ordner" -screen 0 64x64x24 -nolisten tcp || exit 1
n=$xvfb_nummer
fehler=0
if [ "$n" -lt "$ANZEIGE_ERSTE" ] || [ "$n" -gt "$ANZEIGE_LETZTE" ]; then
  echo "Xvfb took :$n, outside the tests' range $ANZEIGE_ERSTE..$ANZEIGE_LETZTE"; fehler=1
fi
if [ "$n" = "$mit_sperre" ] || [ "$n" = "$ohne_sperre" ]; then
  echo "Xvfb took :$n, someone else's display"; fehler=1
fi
anzeige_hat_socket "$n" || { echo "nothing listens on :$n"; fehler=1; }
[ "$(cat "/tmp/.X$n-lock" 2> /dev/null)" = "$(anzeige_sperrtext)" ] ||
  { echo "the lock file of :$n does not name this test"; fehler=1; }

# A second taker gets another number, and gives it back.
nimm_anzeige || { echo "no second number"; exit 1; }
zweite=$anzeige_nummer
[ "$zweite" != "$n" ] || { echo "two takers share :$n"; fehler=1; }
gib_anzeige_frei "$zweite"
[ ! -e "/tmp/.X$zweite-lock" ] || { echo "the lock of :$zweite stayed"; fehler=1; }
# Another's lock is never given back as one's own.
gib_anzeige_frei "$mit_sperre"
[ -e "/tmp/.X$mit_sperre-lock" ] || { echo "the lock of someone else's :$mit_sperre was removed"; fehler=1; }

beende_xvfb
[ ! -e "/tmp/.X$n-lock" ] || { echo "the lock of :$n stayed after Xvfb's end"; fehler=1; }
if anzeige_hat_socket "$n"; then echo ":$n still listens after Xvfb's end"; fehler=1; fi

# A display test killed outright, its shell alone: its Xvfb and its relay
# end with it, and their numbers come free (their locks name the shell
# that is gone, and nothing listens on them).
fall_getoetet() (
  coproc TEST {
    exec bash -c 'source "$1"
      trap beende_xvfb EXIT
      starte_xvfb "$2" -screen 0 64x64x24 -nolisten tcp || exit 1
      nimm_anzeige relais || exit 1
      anzeige_gebunden "$3" "$xvfb_nummer" "$relais" "$2" nie > "$2/relais"
      relais_pid=$!
      for i in $(seq 1 1200); do
        [ ! -s "$2/relais" ] || break
        kill -0 "$relais_pid" || exit 1
        sleep 0.1
      done
      echo "$xvfb_nummer $xvfb_pid $relais $relais_pid"
      read -r _' _ "$helfer" "$ordner" "$trenner"
  }
  test_pid=$TEST_PID
  read -r server server_pid relais relais_pid <&"${TEST[0]}" || true
  [ -n "${relais_pid:-}" ] || { echo "the killed test never started its Xvfb and relay"; exit 1; }
  server_start=$(prozess_start "$server_pid") || { echo "the killed test's Xvfb ended before its shell"; exit 1; }
  relais_start=$(prozess_start "$relais_pid") || { echo "the killed test's relay ended before its shell"; exit 1; }
  kill -KILL "$test_pid"
  wait "$test_pid" 2> /dev/null || true
  for i in $(seq 1 1200); do
    laeuft_noch "$server_pid" "$server_start" || laeuft_noch "$relais_pid" "$relais_start" || break
    sleep 0.1
  done
  gib=0
  for p in "$server_pid:$server_start:Xvfb" "$relais_pid:$relais_start:relay"; do
    IFS=: read -r pid start was <<< "$p"
    if laeuft_noch "$pid" "$start"; then
      echo "the $was of a test killed outright runs on"
      kill -TERM "$pid"
      gib=1
    fi
  done
  for nummer in "$server" "$relais"; do
    sperre=/tmp/.X$nummer-lock
    if anzeige_lauscht "$nummer"; then echo ":$nummer still listens after its test was killed"; gib=1; fi
    anzeige_sperre_verlassen "$sperre" || { echo "the number :$nummer is not free after its test was killed"; gib=1; }
    # What the killed test left: its lock, naming its shell.
    if [ "$(cat -- "$sperre" 2> /dev/null)" = "$(printf '%10d\n' "$test_pid")" ]; then rm -f -- "$sperre"; fi
  done
  exit "$gib"
)
fall_getoetet || { echo "(fall_getoetet)"; fehler=1; }

# The staged cases keep their locks and sockets in folders of their own, so
# that nobody else's taking (another run of this test among them) meets
# theirs, and no display of the machine meets what they leave behind; most
# on the range's last number, the range cut to that number alone. Each
# runs in a shell of its own, where a stand-in for the look at the sockets
# (or for the link, or for Xvfb) sees what the case stages.
ANZEIGE_SPERREN=$ordner/sperren
ANZEIGE_SOCKETS=$ordner/sockets
mkdir -- "$ANZEIGE_SPERREN" "$ANZEIGE_SOCKETS"
bereich_erste=$ANZEIGE_ERSTE
bereich_letzte=$ANZEIGE_LETZTE
oben=$ANZEIGE_LETZTE
sperre=$ANZEIGE_SPERREN/.X$oben-lock
werden=$ANZEIGE_SPERREN/.tX$oben-lock
socket=$ANZEIGE_SOCKETS/X$oben
ANZEIGE_ERSTE=$oben
ANZEIGE_LETZTE=$oben

# What a server or taker that is gone leaves, staged as it leaves it: the
# number of a process that ran and ended; locks FILE... (or locks in the
# making) naming PID, written as a server writes its own; the sockets of
# displays N..., bound by a server that ended without closing them (or that
# has not listened yet); and a file's age past the first minute, which the
# helper grants a server at work.
gegangener_prozess() { bash -c 'echo $$'; }
schreibe_sperren() {  # PID FILE...
  local datei
  for datei in "${@:2}"; do printf '%10d\n' "$1" > "$datei"; done
  chmod 444 -- "${@:2}"
}
tote_sockets() {  # N...
  # Bound by their short names inside the folder: a socket's whole name
  # must fit in 108 bytes, and a test's folder may be long.
  (cd -- "$ANZEIGE_SOCKETS" && perl -MSocket -e \
    'for (@ARGV) { socket(my $s, AF_UNIX, SOCK_STREAM, 0) or die "$!\n"; bind($s, pack_sockaddr_un($_)) or die "$_: $!\n" }' \
    "${@/#/X}")
}
alt_machen() {  # FILE...
  local jetzt
  printf -v jetzt '%(%s)T' -1
  touch -d "@$((jetzt - 2 * ANZEIGE_JUNG_SEKUNDEN))" -- "$@"
}

# Xvfb's stand-in, found first on the PATH: it answers as Xvfb does once it
# takes connections (its number written to the descriptor of -displayfd)
# when XVFB_ANTWORTET is set, says on descriptor 7 (when it is open) that
# it runs, and runs until it is ended, as a server does. A program of its
# own, not a function: a terminate that comes while a shell forks a
# function off may be lost, and the test would wait an hour for its end.
stellvertreter=$ordner/stellvertreter
mkdir -- "$stellvertreter"
cat > "$stellvertreter/Xvfb" << 'ENDE'
#!/usr/bin/env bash
[ -z "${XVFB_ANTWORTET:-}" ] || echo "${1#:}" >&3
{ echo "da $$" >&7; } 2> /dev/null || true
exec sleep 3600
ENDE
chmod +x -- "$stellvertreter/Xvfb"

# A server that listens without a lock: the helper looks before it makes
# anything, so that not even for a moment does a lock of this shell stand
# for that display.
fall_lauscht() (
  gesehen=""
  anzeige_hat_socket() {
    if [ -e "$sperre" ] || [ -e "$werden" ]; then gesehen=1; fi
    return 0
  }
  if nimm_anzeige; then
    echo "took :$anzeige_nummer, where a server listens"
    exit 1
  fi
  [ -z "$gesehen" ] || { echo "a lock of this shell stood for :$oben while a server listened there"; exit 1; }
)

# A server without a lock that comes up between the look and the link: its
# socket is there once the lock stands. The look after the link finds it,
# the lock goes again and the number is passed over.
fall_kommt_dazwischen() (
  anzeige_hat_socket() { [ -e "$sperre" ]; }
  if nimm_anzeige; then
    echo "took :$anzeige_nummer, where a server came up meanwhile"
    exit 1
  fi
  [ ! -e "$sperre" ] || { echo "the lock of :$oben stayed over a server that came up"; exit 1; }
  [ ! -e "$werden" ] || { echo "the lock in the making of :$oben stayed"; exit 1; }
)

# The lock is made as an X server makes one: just after the link its only
# other name is .tX<n>-lock beside it, which goes when the number is taken.
fall_wie_ein_server() (
  namen=""
  ln() {
    command ln "$@" || return
    namen=$(find "$ANZEIGE_SPERREN" /tmp -maxdepth 1 -samefile "$sperre" 2> /dev/null | sort -u)
  }
  nimm_anzeige || { echo "could not take the free :$oben"; exit 1; }
  gib=0
  erwartet=$(printf '%s\n' "$sperre" "$werden" | sort -u)
  [ "$namen" = "$erwartet" ] || { echo "the lock's names just after the link: ${namen//$'\n'/ }"; gib=1; }
  [ "$(cat -- "$sperre")" = "$(anzeige_sperrtext)" ] || { echo "the lock does not name this shell"; gib=1; }
  [ ! -e "$werden" ] || { echo "the lock in the making stayed after the take"; gib=1; }
  exit "$gib"
)

# Another taker's lock in the making, written as this helper writes its
# own, by a shell that then ends (killed before its link) or waits (at
# work): the ended one's is cleared and the number taken, the working
# one's stays, and the number is passed over. So is an empty one past its
# first minute, made by a taker killed before it wrote, and an empty lock
# past its first minute (an X server clears a lock naming nobody at once).
fremd_werden() {  # the other taker's shell ends at once, or with `warten` when its input closes
  bash -c 'source "$1"; anzeige_sperrtext > "$2"; echo bereit; [ "$3" != warten ] || exec cat' \
    _ "$helfer" "$werden" "${1:-}"
}
fall_verlassen() (  # gegangen|leer|leere_sperre
  case $1 in
    gegangen) [ "$(fremd_werden)" = bereit ] || { echo "no lock in the making was left"; exit 1; } ;;
    leer)
      : > "$werden"
      alt_machen "$werden"
      ;;
    leere_sperre)
      : > "$sperre"
      alt_machen "$sperre"
      ;;
  esac
  nimm_anzeige || { echo "a lock left by a server or taker that is gone keeps :$oben ($1)"; exit 1; }
  gib=0
  [ "$(cat -- "$sperre")" = "$(anzeige_sperrtext)" ] || { echo "the lock does not name this shell"; gib=1; }
  [ ! -e "$werden" ] || { echo "the left lock in the making stayed"; gib=1; }
  exit "$gib"
)
fall_am_werk() (
  coproc NEHMER { fremd_werden warten; }
  nehmer_pid=$NEHMER_PID
  read -r bereit <&"${NEHMER[0]}"
  gib=0
  if [ "$bereit" != bereit ]; then
    echo "the other taker made no lock in the making"
    gib=1
  else
    text=$(cat -- "$werden")
    if nimm_anzeige; then
      echo "took :$anzeige_nummer, whose lock another taker is making"
      gib=1
    fi
    [ "$(cat -- "$werden" 2> /dev/null)" = "$text" ] ||
      { echo "the lock in the making of a taker at work was touched"; gib=1; }
  fi
  eingabe=${NEHMER[1]}
  exec {eingabe}>&-
  wait "$nehmer_pid" || true
  exit "$gib"
)

# A taker that finds a lock in the making left behind clears it, and may
# clear this shell's along with it and make its own in its place between
# this shell's writing and its link: the link then took the other's lock,
# and the number is given up.
fall_fremd_verlinkt() (
  ln() {
    rm -f -- "$werden"
    [ "$(fremd_werden)" = bereit ] || return 1
    command ln "$@"
  }
  if nimm_anzeige; then
    echo "took :$anzeige_nummer with another taker's lock"
    exit 1
  fi
  [ ! -e "$sperre" ] || { echo "the other taker's lock of :$oben stayed"; exit 1; }
)

# A test killed outright (a timeout's KILL) leaves its lock, naming its
# shell that runs no more, and its server's socket, nobody listening: both
# go, and the number is taken.
fall_server_gegangen() (
  schreibe_sperren "$(gegangener_prozess)" "$sperre"
  tote_sockets "$oben"
  alt_machen "$socket"
  nimm_anzeige || { echo "a lock and a socket left by a server that is gone keep :$oben"; exit 1; }
  gib=0
  [ "$(cat -- "$sperre")" = "$(anzeige_sperrtext)" ] || { echo "the lock does not name this shell"; gib=1; }
  [ ! -e "$socket" ] && [ ! -L "$socket" ] || { echo "the socket left behind stayed"; gib=1; }
  exit "$gib"
)

# Left alone, and the number passed over: a lock naming a process that
# runs; a socket nobody listens on within its first minute (a server binds
# it, then listens); an empty lock in the making within its first minute
# (a server makes it, then writes its number); an empty lock within its
# first minute likewise.
fall_bleibt() (  # sperre|socket|werden|leere_sperre
  lebt_pid=""
  case $1 in
    sperre)
      coproc LEBT { exec cat; }
      lebt_pid=$LEBT_PID
      datei=$sperre
      was="lock of a process that runs"
      schreibe_sperren "$lebt_pid" "$sperre"
      ;;
    socket)
      datei=$socket
      was="socket within its first minute"
      tote_sockets "$oben"
      ;;
    werden)
      datei=$werden
      was="empty lock in the making within its first minute"
      : > "$werden"
      ;;
    leere_sperre)
      datei=$sperre
      was="empty lock within its first minute"
      : > "$sperre"
      ;;
  esac
  # The file as it is: its kind, its inode, its time and what it says.
  zustand() {
    stat -c '%F %i %y' -- "$datei" 2> /dev/null
    cat -- "$datei" 2> /dev/null
  }
  vorher=$(zustand)
  gib=0
  if nimm_anzeige; then
    echo "took :$anzeige_nummer beside its $was"
    gib=1
  fi
  [ "$(zustand)" = "$vorher" ] || { echo "the $was was touched"; gib=1; }
  if [ -n "$lebt_pid" ]; then
    eingabe=${LEBT[1]}
    exec {eingabe}>&-
    wait "$lebt_pid" || true
  fi
  exit "$gib"
)

# A lock, or a lock in the making, that goes just as it is read (its
# server, or its taker, ended then): it counts as left, and the number is
# taken without a word about the file that is not there.
fall_verschwindet() (  # sperre|werden
  if [ "$1" = sperre ]; then datei=$sperre; else datei=$werden; fi
  coproc LEBT { exec cat; }
  lebt_pid=$LEBT_PID
  schreibe_sperren "$lebt_pid" "$datei"
  # The file goes after the last look at what it is, before it is read.
  weg=""
  [() {
    local gib=0
    builtin [ "$@" || gib=$?
    if builtin test -z "$weg" && builtin test "$*" = "! -L $datei ]"; then
      weg=1
      rm -f -- "$datei"
    fi
    return "$gib"
  }
  gib=0
  if ! nimm_anzeige 2> "$ordner/gesagt"; then
    echo "a $1 that went as it was read keeps :$oben"
    gib=1
  elif [ "$(cat -- "$sperre")" != "$(anzeige_sperrtext)" ]; then
    echo "the lock does not name this shell"
    gib=1
  fi
  [ -n "$weg" ] || { echo "the $1 was never read"; gib=1; }
  if [ -s "$ordner/gesagt" ]; then
    echo "a $1 that went as it was read was told of:"
    cat -- "$ordner/gesagt"
    gib=1
  fi
  eingabe=${LEBT[1]}
  exec {eingabe}>&-
  wait "$lebt_pid" || true
  exit "$gib"
)

# Every number of the range left so, as fifty kills of the display tests
# leave them: Xvfb (a stand-in that answers at once) starts on the first.
fall_alle_gegangen() (
  ANZEIGE_ERSTE=$bereich_erste
  ANZEIGE_LETZTE=$bereich_letzte
  nummern=($(seq "$ANZEIGE_ERSTE" "$ANZEIGE_LETZTE"))
  sperren=("${nummern[@]/#/$ANZEIGE_SPERREN/.X}")
  schreibe_sperren "$(gegangener_prozess)" "${sperren[@]/%/-lock}"
  tote_sockets "${nummern[@]}"
  alt_machen "$ANZEIGE_SOCKETS"/X*
  export PATH=$stellvertreter:$PATH XVFB_ANTWORTET=1
  starte_xvfb "$ordner" || { echo "no display started with every number of the range left behind"; exit 1; }
  erste=$ANZEIGE_SPERREN/.X$ANZEIGE_ERSTE-lock
  gib=0
  [ "$xvfb_nummer" = "$ANZEIGE_ERSTE" ] || { echo "Xvfb started on :$xvfb_nummer, not on the first number"; gib=1; }
  [ "$(cat -- "$erste")" = "$(anzeige_sperrtext)" ] || { echo "the lock of :$ANZEIGE_ERSTE does not name this shell"; gib=1; }
  beende_xvfb
  [ ! -e "$erste" ] || { echo "the lock of :$ANZEIGE_ERSTE stayed after Xvfb's end"; gib=1; }
  exit "$gib"
)

# A test ended by a terminate or a hang-up while its Xvfb starts: just
# after its lock was linked (a stand-in for the link that then waits), with
# Xvfb started (its stand-in, which never answers), or just after the fork
# of Xvfb, before the shell has noted its pid (held there by a trap on
# each command). Its trap on EXIT ends the server and gives the number back.
fall_beendet() (  # TERM|HUP link|xvfb|gabel
  coproc TEST {
    PATH=$stellvertreter:$PATH exec bash -c 'source "$1"
      ANZEIGE_SPERREN=$2 ANZEIGE_SOCKETS=$3 ANZEIGE_ERSTE=$4 ANZEIGE_LETZTE=$4
      if [ "$6" = link ]; then
        ln() {
          command ln "$@" || return
          echo da >&7
          read -r _
        }
      elif [ "$6" = gabel ]; then
        set -T
        trap '\''[ "$BASH_COMMAND" != "xvfb_pid=\$!" ] || { trap - DEBUG; read -r _; }'\'' DEBUG
      fi
      trap beende_xvfb EXIT
      exec 7>&1
      starte_xvfb "$5"' _ "$helfer" "$ANZEIGE_SPERREN" "$ANZEIGE_SOCKETS" "$oben" "$ordner" "$2"
  }
  test_pid=$TEST_PID
  read -r da server <&"${TEST[0]}" || true
  gib=0
  if [ "${da:-}" != da ]; then
    echo "the test never came to its signal ($2)"
    gib=1
  else
    [ -e "$sperre" ] || { echo "no lock of :$oben while Xvfb starts ($2)"; gib=1; }
    kill -"$1" "$test_pid"
  fi
  # Its end by the signal is no news to be told.
  wait "$test_pid" 2> /dev/null || true
  [ ! -e "$sperre" ] || { echo "the lock of :$oben stayed after a $1 while Xvfb started ($2)"; gib=1; }
  [ ! -e "$werden" ] || { echo "the lock in the making of :$oben stayed after a $1 ($2)"; gib=1; }
  if [ -n "${server:-}" ] && kill -0 "$server" 2> /dev/null; then
    echo "Xvfb's stand-in runs on after a $1"
    kill -TERM "$server"
    gib=1
  fi
  exit "$gib"
)

for fall in fall_lauscht fall_kommt_dazwischen fall_wie_ein_server 'fall_verlassen gegangen' 'fall_verlassen leer' \
  'fall_verlassen leere_sperre' fall_am_werk fall_fremd_verlinkt fall_server_gegangen 'fall_bleibt sperre' \
  'fall_bleibt socket' 'fall_bleibt werden' 'fall_bleibt leere_sperre' 'fall_verschwindet sperre' \
  'fall_verschwindet werden' fall_alle_gegangen 'fall_beendet TERM link' 'fall_beendet HUP link' \
  'fall_beendet TERM xvfb' 'fall_beendet HUP xvfb' 'fall_beendet TERM gabel' 'fall_beendet HUP gabel'; do
  $fall || { echo "($fall)"; fehler=1; }
  find "$ANZEIGE_SPERREN" "$ANZEIGE_SOCKETS" -mindepth 1 -delete
done

[ "$fehler" = 0 ] && echo ok
exit "$fehler"
