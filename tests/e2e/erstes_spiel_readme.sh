#!/usr/bin/env bash
# The README's "A first game" and the scripts that play it must tell the
# same steps, with the same names and figures:
# - each numbered step of that section ("N. " and its first sentence) heads
#   a section of every script as a comment line "# N. " with that same
#   sentence, one for one and in the same order;
# - every name a section's comment lines quote ("Holzindustrie", the row
#   clicked, the truck bought) is quoted in the words of that same step;
# - every amount the check books for a step ("bucht N FELD BETRAG...", the
#   money the game booked over step N, see erstes_spiel_pruefung.sh) is
#   named in that step as the README writes money ("136.000,-");
# and the README holds what the game printed as each script played it:
# - step 1 names the start ("January 1960 with 500.000,-"): the month and
#   year of the `datum` and the cash of the `buchungen` its section asks;
# - every key a section presses (`key Down`) is named in that step as "the
#   key Down", and the step names no key the section does not press;
# - every count of cells from a building placed before, as "five cells up
#   and to the right of the first terminal" or "... of the store's top
#   cell" (the building's step is the one that places "the first terminal",
#   "the furniture store"; its cell is the first `feld` its section asks,
#   the building's top cell with the view turned north), in the README's
#   step or in the section's comment lines, is how far the step's own first
#   `feld` lies from it: counted in cells on the map, its direction read
#   from the screen pixels `feld` printed. A count the comment lines give is
#   also in the README's step;
# - the step in which the game books the first sale says when it came ("six
#   or seven seconds after"): the last `buchungen` of that step before the
#   sale and the first after it, timed from the step's start by the waits
#   and clicks before them, lie within those seconds ("N seconds" from N up
#   to N + 1, "N or M" or "N to M seconds" from N up to M + 1).
# The check of each size's script leaves what the game printed as
# NAME.ausgabe in the folder AUSGABEN (see erstes_spiel_pruefung.sh).
# Usage: erstes_spiel_readme.sh README CHECK AUSGABEN SCRIPT...
set -euo pipefail
readme=$1; pruefung=$2; ausgaben=$3; shift 3

# One line per step: its number, a tab, its first sentence, a tab, its whole
# text (the step's lines joined, up to the next step or a blank line). A
# first sentence runs from the number to the first full stop that ends a
# word, on the step's first line (the whole line when it holds none, so
# that no step goes unchecked).
schritte=$(awk '
  function aus() { if (nr != "") print nr "\t" satz "\t" text; nr = "" }
  /^#/ { aus(); drin = ($0 == "### A first game"); next }
  !drin { next }
  /^[0-9]+\. / {
    aus()
    n = index($0, ". "); rest = substr($0, n + 2)
    e = match(rest, /\.( |$)/)
    nr = substr($0, 1, n - 1)
    satz = (e ? substr($0, 1, n + 1) substr(rest, 1, e) : $0)
    text = $0; next
  }
  /^$/ { aus(); next }
  nr != "" { sub(/^ +/, ""); text = text " " $0 }
  END { aus() }' "$readme")
if [ -z "$schritte" ]; then echo "no numbered steps under \"### A first game\" in $readme"; exit 1; fi
saetze=$(cut -f2 <<< "$schritte")

# The words of each step, by its number.
declare -A worte
while IFS=$'\t' read -r n _ text; do worte[$n]=$text; done <<< "$schritte"

# Numbers as the README writes them: in words up to twenty, in tens, or in
# figures; and the months of a date. zahl_wert WORD sets `wert` (empty for
# no number): the checks below fork little, as a busy machine forks slowly.
einer=(zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen
  seventeen eighteen nineteen)
zehner=(- - twenty thirty forty fifty sixty seventy eighty ninety)
zahl_re="([0-9]+|$(IFS='|'; echo "${einer[*]}|${zehner[*]:2}"))"
declare -A zahlwort
for i in "${!einer[@]}"; do zahlwort[${einer[i]}]=$i; done
for i in 2 3 4 5 6 7 8 9; do zahlwort[${zehner[i]}]=$((10 * i)); done
zahl_wert() { if [[ $1 =~ ^[0-9]+$ ]]; then wert=$1; else wert=${zahlwort[$1]:-}; fi; }
monate=(January February March April May June July August September October November December)
# als_geld N sets `geld` to the sum as the README writes it: 500000 as 500.000,-.
als_geld() {
  local rest=$1
  geld=",-"
  while ((${#rest} > 3)); do geld=".${rest: -3}$geld"; rest=${rest:0:-3}; done
  geld=$rest$geld
}

# Every match of the extended regular expression $1 in the texts of lines
# "N<tab>text", as "N<tab>match".
treffer() {
  awk -F'\t' -v re="$1" '{
    t = $2
    while (match(t, re)) { print $1 "\t" substr(t, RSTART, RLENGTH); t = substr(t, RSTART + RLENGTH) }
  }'
}
# The counts of cells: "five cells up and to the right of the first terminal".
zellen_re="$zahl_re cells? (up|down) and to the (left|right) of the [^,.;:()]+"

# What the README names, the same for every script: the start of step 1
# ("January 1960 with 500.000,-"), the keys of each step ("N<tab>Down" for
# "the key Down"), its counts of cells, and the buildings the steps place
# ("first terminal" for "N. Place the first terminal.", by N).
start_genannt=$(cut -f1,3 <<< "$schritte" |
  treffer "($(IFS='|'; echo "${monate[*]}")) [0-9]+ with [0-9][0-9.]*,-" | awk -F'\t' '$1 == 1 { print $2; exit }')
tasten_genannt=$(cut -f1,3 <<< "$schritte" | treffer 'the key [A-Za-z0-9+]+' | sed 's/\tthe key /\t/' | sort -u)
zaehlungen_genannt=$(cut -f1,3 <<< "$schritte" | treffer "$zellen_re")
declare -A gebaut
while IFS=$'\t' read -r n was; do
  [ -z "$n" ] || gebaut[$n]=$was
done < <(sed -nE 's/^([0-9]+)\. Place the ([^.]+)\.$/\1\t\2/p' <<< "$saetze")

# antworten SCRIPT OUTPUT COMMAND: a line "N<tab>T<tab>answer" for each
# COMMAND the script asks: the step whose section asks it, the milliseconds
# from the step's start to it (its waits, 50 for a click; "?" after a drag,
# a key or typing, which this does not time), and the line the game printed
# for it, the k-th line printed for the k-th asked.
antworten() {
  awk -v befehl="$3" -v skript="$1" '
    FNR == NR {
      if ($0 ~ /^# [0-9]+\. /) { n = $2; sub(/\.$/, "", n); t = 0; next }
      if ($0 ~ /^#/) next
      if ($1 == "wait" && t != "?") t += $2
      if (($1 == "click" || $1 == "rclick") && t != "?") t += 50
      if ($1 == "drag" || $1 == "key" || $1 == "type") t = "?"
      if ($1 == befehl) { k++; schritt[k] = n; zeit[k] = t }
      next
    }
    $1 == befehl { j++; if (j <= k) print schritt[j] "\t" zeit[j] "\t" $0 }
    END { if (j != k) { print FILENAME " holds " j " lines \"" befehl "\" for the " k " that " skript " asks"; exit 1 } }
  ' "$1" "$2"
}

# zellen_pruefen N SATZ WER: the count of cells SATZ of step N against the
# first `feld` the script `skript` asks in each step (`feld_von`: "X Y PX
# PY" by step); WER says where the count stands ("step 6 of the README").
# Prints what does not hold.
zellen_pruefen() {
  local n=$1 satz=$2 wer=$3
  if ! [[ $satz =~ ^([^ ]+)\ cells?\ (up|down)\ and\ to\ the\ (left|right)\ of\ the\ (.*[^ ])\ *$ ]]; then
    echo "$wer: \"$satz\" is no count of cells"
    return
  fi
  local wort=${BASH_REMATCH[1]} senkrecht=${BASH_REMATCH[2]} waagrecht=${BASH_REMATCH[3]} bezug=${BASH_REMATCH[4]}
  bezug=${bezug%"'s top cell"}
  local k schritt=() x y px py vx vy vpx vpy gespielt
  for k in "${!gebaut[@]}"; do
    if [ "${gebaut[$k]}" = "$bezug" ] || [[ ${gebaut[$k]} == *" $bezug" ]]; then schritt+=("$k"); fi
  done
  if [ "${#schritt[@]}" != 1 ]; then
    echo "$wer counts cells from \"$bezug\", which names no one building a step places"
    return
  fi
  if [ -z "${feld_von[$n]:-}" ] || [ -z "${feld_von[${schritt[0]}]:-}" ]; then
    echo "$wer counts cells from the building of step ${schritt[0]}; $skript asks no \`feld\` in one of them"
    return
  fi
  read -r x y px py <<< "${feld_von[$n]}" || true
  read -r vx vy vpx vpy <<< "${feld_von[${schritt[0]}]}" || true
  local dx=$((x - vx)) dy=$((y - vy))
  if { [ "$dx" != 0 ] && [ "$dy" != 0 ]; } || [ "$dx$dy" = 00 ]; then
    gespielt="on cell $x $y, in no row of cells with $vx $vy"
  else
    gespielt="$((${dx#-} + ${dy#-})) cells"
    if ((py < vpy)); then gespielt+=" up"; else gespielt+=" down"; fi
    if ((px > vpx)); then gespielt+=" and to the right"; else gespielt+=" and to the left"; fi
  fi
  zahl_wert "$wort"
  if [ "$gespielt" != "$wert cells $senkrecht and to the $waagrecht" ]; then
    echo "$wer puts it $wort cells $senkrecht and to the $waagrecht of the $bezug, where $skript places it $gespielt"
  fi
}

# pruefe_gespielt SCRIPT OUTPUT: the start, the keys, the counts of cells
# and the seconds of the README against what the script played and the
# game printed. Prints what does not hold.
pruefe_gespielt() {
  local skript=$1 ausgabe=$2 datum buchungen felder n
  datum=$(antworten "$skript" "$ausgabe" datum) || { echo "$datum"; return; }
  buchungen=$(antworten "$skript" "$ausgabe" buchungen) || { echo "$buchungen"; return; }
  felder=$(antworten "$skript" "$ausgabe" feld) || { echo "$felder"; return; }
  declare -A feld_von=()
  local zeile
  while IFS=$'\t' read -r n _ zeile; do
    [ -z "$n" ] || [ -n "${feld_von[$n]:-}" ] || feld_von[$n]=${zeile#feld }
  done <<< "$felder"

  # Step 1's start: the first `datum` and `buchungen` of its section.
  local jahr='' monat='' kasse='' k worte_zeile
  while IFS=$'\t' read -r n _ zeile; do
    if [ "$n" = 1 ]; then read -r _ jahr monat _ <<< "$zeile" || true; break; fi
  done <<< "$datum"
  while IFS=$'\t' read -r n _ zeile; do
    if [ "$n" = 1 ]; then
      read -r -a worte_zeile <<< "$zeile" || true
      for k in "${!worte_zeile[@]}"; do
        [ "${worte_zeile[k]}" != kasse ] || kasse=${worte_zeile[k + 1]}
      done
      break
    fi
  done <<< "$buchungen"
  if [ -z "$jahr" ] || [ -z "$kasse" ]; then
    echo "$skript asks no \`datum\` and \`buchungen\` in step 1"
  else
    als_geld "$kasse"
    if [ "$start_genannt" != "${monate[monat]} $jahr with $geld" ]; then
      echo "step 1 of the README starts in \"${start_genannt:-no month and year with cash}\", where the game started in ${monate[monat]} $jahr with $geld as $skript played it"
    fi
  fi

  # The keys of each step.
  local gedrueckt taste
  gedrueckt=$(awk '/^# [0-9]+\. / { n = $2; sub(/\.$/, "", n) } $1 == "key" { print n "\t" $2 }' "$skript" | sort -u)
  while IFS=$'\t' read -r n taste; do
    [ -z "$n" ] || echo "step $n of the README does not name the key $taste, which $skript presses there"
  done < <(comm -23 <(printf '%s\n' "$gedrueckt") <(printf '%s\n' "$tasten_genannt"))
  while IFS=$'\t' read -r n taste; do
    [ -z "$n" ] || echo "step $n of the README names the key $taste, which $skript does not press there"
  done < <(comm -13 <(printf '%s\n' "$gedrueckt") <(printf '%s\n' "$tasten_genannt"))

  # The counts of cells, the README's and those of the script's comments.
  local satz
  while IFS=$'\t' read -r n satz; do
    [ -z "$n" ] || zellen_pruefen "$n" "$satz" "step $n of the README"
  done <<< "$zaehlungen_genannt"
  while IFS=$'\t' read -r n satz; do
    [ -n "$n" ] || continue
    zellen_pruefen "$n" "$satz" "the comment of step $n in $skript"
    if [[ ${worte[$n]} != *"$satz"* ]]; then
      echo "step $n of the README does not count \"$satz\", as $skript plays it"
    fi
  done < <(awk '
    /^# [0-9]+\. / { if (n != "") print n "\t" text; n = $2; sub(/\.$/, "", n); text = ""; next }
    /^#/ && n != "" { text = text " " substr($0, 3) }
    END { if (n != "") print n "\t" text }' "$skript" | treffer "$zellen_re")

  # The first sale: the step that books it, and the times of the last
  # booking of that step before it and of the one that shows it.
  local vor='' nach='' von='' bis='' verkauf vorher='' vor_schritt='' vor_t='' schritt t
  n=
  while IFS=$'\t' read -r schritt t zeile; do
    verkauf=${zeile##* verkauf }
    verkauf=${verkauf%% *}
    if [ -n "$vorher" ] && ((verkauf > vorher)); then
      n=$schritt
      nach=$t
      if [ "$vor_schritt" = "$schritt" ]; then vor=$vor_t; else vor=-; fi
      break
    fi
    vorher=$verkauf vor_schritt=$schritt vor_t=$t
  done <<< "$buchungen"
  if [ -z "$n" ]; then
    echo "$skript books no sale"
    return
  fi
  if [ "$vor" = - ] || [ "$vor" = "?" ] || [ "$nach" = "?" ]; then
    echo "$skript does not time the first sale in step $n: a \`buchungen\` of that step before it, and only waits and clicks"
    return
  fi
  # The first seconds the step names: "six or seven seconds after".
  satz=$(printf '%s\t%s\n' "$n" "${worte[$n]}" | treffer "$zahl_re( (or|to) $zahl_re)? seconds? after" | head -1)
  if [[ ${satz#*$'\t'} =~ ^([^ ]+)(\ (or|to)\ ([^ ]+))?\  ]]; then
    local erste=${BASH_REMATCH[1]} letzte=${BASH_REMATCH[4]:-${BASH_REMATCH[1]}}
    zahl_wert "$erste"
    von=$wert
    zahl_wert "$letzte"
    bis=$wert
  fi
  if [ -z "$von" ] || [ -z "$bis" ]; then
    echo "step $n of the README, which books the first sale, does not say how many seconds after its start it came"
  elif ((von * 1000 > vor || nach > (bis + 1) * 1000)); then
    echo "step $n of the README has the first sale ${satz#*$'\t'} its start, where $skript saw it between $vor and $nach ms after"
  fi
}

fehler=0
for skript in "$@"; do
  abschnitte=$(sed -n 's/^# \([0-9][0-9]*\. .*\)$/\1/p' "$skript")
  if [ "$saetze" != "$abschnitte" ]; then
    echo "the steps of the README and the sections of $skript differ:"
    diff <(printf '%s\n' "$saetze") <(printf '%s\n' "$abschnitte") || true
    fehler=1
    continue
  fi
  # Each quoted name of a section's comment lines, as "N<tab>name".
  while IFS=$'\t' read -r n name; do
    [ -n "$n" ] || continue
    if [[ ${worte[$n]} != *"$name"* ]]; then
      echo "step $n of the README does not name $name, which $skript plays there"
      fehler=1
    fi
  done < <(awk '
    /^# [0-9]+\. / { n = $2; sub(/\.$/, "", n); next }
    /^#/ && n != "" {
      zeile = $0
      while (match(zeile, /"[^"]+"/)) {
        print n "\t" substr(zeile, RSTART, RLENGTH)
        zeile = substr(zeile, RSTART + RLENGTH)
      }
    }' "$skript")
  ausgabe=$ausgaben/$(basename -- "$skript" .script).ausgabe
  if [ ! -f "$ausgabe" ]; then
    echo "no $ausgabe: the check of $skript leaves the game's output there"
    fehler=1
    continue
  fi
  abweichungen=$(pruefe_gespielt "$skript" "$ausgabe" 2>&1) || abweichungen+=$'\n'"the check of $skript broke off"
  if [ -n "$abweichungen" ]; then echo "$abweichungen"; fehler=1; fi
done

# The amounts of a step as the README writes them (thousands parted by
# dots, ",-" after the whole units), one figure a line.
betraege() { grep -oE '[0-9][0-9.]*,-' <<< "$1" | tr -d '.,-' || true; }
while read -r befehl n feld zahlen; do
  [ "$befehl" = bucht ] || continue
  genannt=$(betraege "${worte[$n]}")
  for zahl in $zahlen; do
    zahl=${zahl#-}
    [ "$zahl" != 0 ] || continue
    if ! grep -qx -- "$zahl" <<< "$genannt"; then
      echo "step $n of the README does not name the $feld amount $zahl that $pruefung checks there"
      fehler=1
    fi
  done
done < "$pruefung"
if [ "$fehler" != 0 ]; then exit 1; fi
echo "ok"
