# The test scripts' scratch folder, as tests/gemeinsam/temp_ordner.h makes
# the programs': a fresh folder below TMPDIR (/tmp when it is unset or
# empty), made first when it is not there. A relative TMPDIR is taken from
# the folder the script runs in, and the name handed back is absolute: a
# later cd does not move it, and a TMPDIR beginning with a dash is never
# read as an option. Usage: source this file; ordner=$(temp_ordner)
temp_ordner() {
  local basis=${TMPDIR:-/tmp}
  case $basis in
    /*) ;;
    *) basis=$PWD/$basis ;;
  esac
  mkdir -p -- "$basis" && mktemp -d -- "$basis/montanor.XXXXXX"
}
