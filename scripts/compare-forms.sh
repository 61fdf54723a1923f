#!/usr/bin/env bash
# Runs two builds of quelvora-conjugate over the same verbs and checks that
# they print the same bytes: a change meant to leave every form as it was
# (a speed-up, a clean-up) is proved by it.
#   compare-forms.sh OLD-TOOL NEW-TOOL
# The verbs: the bundled database, every lexicon verb with its own stem
# change and rule, the same verbs made reflexive, and a sample of them under
# every stem change and every rule. Each run is compared in --tsv rows and
# on the pages, with the 1999 and the 2010 spelling, with and without vos.
# Exits 0 when every run matches, printing how many form rows it compared.
set -euo pipefail

old=$(readlink -f "${1:?usage: compare-forms.sh OLD-TOOL NEW-TOOL}")
new=$(readlink -f "${2:?usage: compare-forms.sh OLD-TOOL NEW-TOOL}")
data=$(cd "$(dirname "$0")/../data" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The lexicon's columns as --batch spells them.
grep -v '^#' "$data/lexicon.tsv" | awk -F'\t' -v OFS='\t' '
  BEGIN {
    stem["-"] = "none"; stem["o>ue"] = "o-ue"; stem["e>ie"] = "e-ie"; stem["e>i"] = "e-i"
    stem["e>ye"] = "e-ye"; stem["o>hue"] = "o-hue"; stem["i>\303\255"] = "i-accent"
    stem["u>\303\272"] = "u-accent"
  }
  { print $1, ($2 in stem) ? stem[$2] : $2, ($3 == "ending") ? "by-ending" : $3 }' \
  >"$work/lexicon"
awk -F'\t' -v OFS='\t' '{ print $1 "se", $2, $3 }' "$work/lexicon" >"$work/reflexive"
# Every hundredth verb under each of the 8 stem changes and 24 rules, as numbers.
awk -F'\t' -v OFS='\t' 'NR % 100 == 1 {
    for (stem = 0; stem < 8; ++stem) for (rule = 0; rule < 24; ++rule) print $1, stem, rule
  }' "$work/lexicon" >"$work/crossed"

rows=0
runs=0

# compare NAME INPUT ARGS...: one run of both tools; INPUT is a file for
# standard input, or - for none.
compare() {
  local name=$1 input=$2
  shift 2
  local side
  for side in old new; do
    local tool=$old
    [ "$side" = new ] && tool=$new
    local status=0
    if [ "$input" = - ]; then
      "$tool" "$@" </dev/null >"$work/$side.out" 2>"$work/$side.err" || status=$?
    else
      "$tool" "$@" <"$input" >"$work/$side.out" 2>"$work/$side.err" || status=$?
    fi
    echo "$status" >"$work/$side.status"
  done
  local part
  for part in out err status; do
    if ! cmp -s "$work/old.$part" "$work/new.$part"; then
      echo "compare-forms: $name: the standard $part differs" >&2
      diff "$work/old.$part" "$work/new.$part" | head -20 >&2
      exit 1
    fi
  done
  local lines
  lines=$(wc -l <"$work/new.out")
  runs=$((runs + 1))
  case " $* " in
  *" --tsv "*)
    rows=$((rows + lines))
    echo "$name: same ($lines form rows)"
    ;;
  *) echo "$name: same ($lines page lines)" ;;
  esac
}

compare "database, rows" - --file "$data/lexidata.dat" --tsv
compare "database, rows, 2010, vos" - --file "$data/lexidata.dat" --tsv --spelling 2010 --vos
compare "database, pages" - --file "$data/lexidata.dat"
compare "database, pages, 2010, vos" - --file "$data/lexidata.dat" --spelling 2010 --vos
compare "lexicon, rows" "$work/lexicon" --batch --tsv
compare "lexicon, rows, 2010, vos" "$work/lexicon" --batch --tsv --spelling 2010 --vos
compare "lexicon, pages" "$work/lexicon" --batch
compare "lexicon reflexive, rows" "$work/reflexive" --batch --tsv
compare "lexicon reflexive, rows, 2010, vos" "$work/reflexive" --batch --tsv --spelling 2010 --vos
compare "lexicon reflexive, pages" "$work/reflexive" --batch
compare "every stem change and rule, rows" "$work/crossed" --batch --tsv
compare "every stem change and rule, pages, vos" "$work/crossed" --batch --vos
compare "suffix, rows" - --suffix "de nuevo" --tsv hablar sentarse irse oír reírse conducir
compare "suffix, pages" - --suffix "de nuevo" hablar sentarse irse oír reírse conducir

echo "compare-forms: $runs runs alike, $rows form rows compared"
