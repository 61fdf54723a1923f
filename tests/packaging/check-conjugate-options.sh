#!/usr/bin/env bash
# quelvora-conjugate's --help and its manual page name the same options, each
# documented as an item with the same argument, and list the same values:
# a word of an option's paragraph is a value when the tool takes it for that
# option, so neither text can list a value the other lacks.
#   check-conjugate-options.sh TOOL GROFF PAGE
set -euo pipefail
usage="usage: check-conjugate-options.sh TOOL GROFF PAGE"
tool=${1:?$usage}
groff=${2:?$usage}
page=${3:?$usage}
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

"$tool" --help >"$work/help"
# One line per paragraph, no bold or underlining; hyphens as typed.
"$groff" -man -Tutf8 -rLL=2000n -P-cbou "$page" | sed 's/\xe2\x80\x90/-/g; s/\xe2\x88\x92/-/g' \
  >"$work/man"

# Every option name in a text: --long names, and one-letter ones such as -h
# (not the ending "-se" nor a lone "--").
option_names() {
  grep -oE -- '(^|[^[:alnum:]-])(--[a-z][a-z-]*[a-z]|-[a-z])([^[:alnum:]-]|$)' |
    grep -oE -- '--?[a-z][a-z-]*' | sort -u
}

# The items of the options list as "name ARG", one per name: the help's
# "Options:" block, the page's OPTIONS section (tags are indented 7, their
# paragraphs 14; an argument is a word in capitals).
tag_of() {
  awk '{ tag = ""
         for (i = 1; i <= NF; ++i) {
           if ($i ~ /^--?[a-z][a-z-]*,?$/ || (tag != "" && $i ~ /^[A-Z][A-Z]+$/))
             tag = tag (tag == "" ? "" : " ") $i
           else
             break
         }
         print tag }'
}
help_items() {
  sed -n '/^Options:$/,/^$/p' "$work/help" | grep -E '^  -' | tag_of
}
man_items() {
  sed -n '/^OPTIONS$/,/^[A-Z]/p' "$work/man" | grep -E '^ {7}-' | tag_of
}
one_per_name() {
  while read -r tag; do
    argument=$(grep -oE ' [A-Z]{2,}$' <<<"$tag" || true)
    for name in $(grep -oE -- '--?[a-z][a-z-]*' <<<"$tag"); do echo "$name$argument"; done
  done | sort
}

compare() { # what, first file, second file, names of both
  local only
  only=$(comm -23 "$2" "$3" | tr '\n' ' ')
  [ -z "$only" ] || fail "$1 in $4 but not in $5: $only"
  only=$(comm -13 "$2" "$3" | tr '\n' ' ')
  [ -z "$only" ] || fail "$1 in $5 but not in $4: $only"
}

option_names <"$work/help" >"$work/help-names"
option_names <"$work/man" >"$work/man-names"
[ -s "$work/help-names" ] || fail "no option found in --help"
compare "options named" "$work/help-names" "$work/man-names" "--help" "the manual page"

help_items | one_per_name >"$work/help-items"
man_items | one_per_name >"$work/man-items"
[ -s "$work/man-items" ] || fail "no option item found in the OPTIONS section"
compare "options documented" "$work/help-items" "$work/man-items" "--help's Options" \
  "the manual page's OPTIONS"

# The paragraph of one option: its item up to the next item or heading.
help_paragraph() {
  sed -n '/^Options:$/,/^$/p' "$work/help" |
    awk -v tag="  $1" '/^  -/ { inside = index($0 " ", tag " ") == 1 } inside'
}
man_paragraph() {
  sed -n '/^OPTIONS$/,/^[A-Z]/p' "$work/man" |
    awk -v tag="       $1" '/^       -|^ ? ? ?[A-Z]/ { inside = index($0 " ", tag " ") == 1 } inside'
}
words() { { grep -oE '[[:alnum:]]+(-[[:alnum:]]+)*' || true; } | sort -u; }
accepted() { # option [--first], words on standard input: those the tool takes
  while read -r word; do
    if "$tool" "$1=$word" hablar >/dev/null 2>&1; then
      echo "$word"
      [ "${2:-}" != --first ] || return 0
    fi
  done
}

# An option whose argument is free text or a path has no list of values.
while read -r item; do
  name=${item%% *}
  argument=${item#* }
  case $argument in TEXT | DATAFILE) continue ;; esac
  help_paragraph "$name" | words >"$work/help-words"
  man_paragraph "$name" | words >"$work/man-words"
  # A word both texts have agrees either way; one of them must be a value,
  # else the check would pass on paragraphs that list none.
  comm -12 "$work/help-words" "$work/man-words" | accepted "$name" --first >"$work/values"
  [ -s "$work/values" ] || fail "$name: the texts share no value the tool takes"
  comm -23 "$work/help-words" "$work/man-words" | accepted "$name" >"$work/help-values"
  comm -13 "$work/help-words" "$work/man-words" | accepted "$name" >"$work/man-values"
  [ ! -s "$work/help-values" ] ||
    fail "values of $name in --help but not in the manual page: $(tr '\n' ' ' <"$work/help-values")"
  [ ! -s "$work/man-values" ] ||
    fail "values of $name in the manual page but not in --help: $(tr '\n' ' ' <"$work/man-values")"
done < <(grep ' ' "$work/help-items")

[ "$failed" -eq 0 ] || exit 1
echo "--help and the manual page agree: $(tr '\n' ' ' <"$work/help-names")"
