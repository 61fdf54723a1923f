#!/usr/bin/env bash
# A manual page that groff formats without a single warning and man renders
# without a word on standard error.
#   check-man-page.sh GROFF MAN PAGE
set -euo pipefail
groff=${1:?usage: check-man-page.sh GROFF MAN PAGE}
man=${2:?usage: check-man-page.sh GROFF MAN PAGE}
page=${3:?usage: check-man-page.sh GROFF MAN PAGE}
fail() { echo "FAIL: $*" >&2; exit 1; }

messages=$("$groff" -ww -z -man "$page" 2>&1) || fail "groff -ww -z -man $page failed: $messages"
[ -z "$messages" ] || fail "groff -ww -z -man $page warns:"$'\n'"$messages"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
MANWIDTH=80 LC_ALL=C.UTF-8 "$man" -l "$page" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 0 ] || fail "man -l $page exited with $status: $(cat "$work/err")"
[ ! -s "$work/err" ] || fail "man -l $page wrote to standard error:"$'\n'"$(cat "$work/err")"
grep -q '^NAME' "$work/out" || fail "man -l $page rendered no NAME section"
echo "$(basename "$page") formats cleanly"
