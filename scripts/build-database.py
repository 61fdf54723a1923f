#!/usr/bin/env python3
"""Builds the bundled verb database data/lexidata.dat from data/verbs.tsv.

The table is UTF-8 text, one verb a line, columns separated by tabs:

  spanish  stem  rule  english  third  past  participle  gerund  clarifier  reflexive

  stem       -, o>ue, e>ie, e>i, e>ye, o>hue, i>í or u>ú
  rule       ending (the spelling rule of the ending), regular, or the model
             verb it is conjugated like (andar .. ver)
  clarifier  the note shown in brackets after the English, - for none
  reflexive  oneself when the English is shown with "oneself", - otherwise

Lines that are empty or start with # are ignored. The stem changes and rules
are understood by the engine itself: the script hands every verb to the
terminal tool quelvora-conjugate (--batch --difficulty), which answers with
the numbers stored in the file and with the difficulty the program suggests
for the verb. The difficulty is not written in the table and has no rule of
its own here: it is the engine's (src/conjugation/DifficultySuggestion.h), so the
bundled verbs and the verbs a teacher adds get the same levels. The output
is in the program's own format and order: Windows-1252, CR LF, eleven lines
per record, sorted like the program sorts before saving.

Usage: build-database.py [--tool PATH] [TABLE [OUTPUT]]

  --tool PATH  the built quelvora-conjugate (default: build/bin/quelvora-conjugate
               of this source tree)
"""

import argparse
import re
import subprocess
import sys
import unicodedata
from pathlib import Path

RULE_BY_ENDING = 0

DIFFICULTY_CAPTIONS = {
    1: "1. Regular Verb (Spanish 1-2 verb)",
    2: "2. Easy (Spanish 3-4 verb)",
    3: "3. Medium (Spanish 5-6 verb)",
    4: "4. Hard (Spanish 7-8 verb)",
}


def tool_stem_name(text):
    """The tool's name of a stem change written as in the table: o>ue is
    o-ue, i>í (the vowel gains its accent) is i-accent, - is none."""
    if text == "-":
        return "none"
    vowel, arrow, change = text.partition(">")
    if arrow and unicodedata.normalize("NFD", change) == vowel + "\u0301":
        return vowel + "-accent"
    return f"{vowel}-{change}" if arrow else text


def tool_rule_name(text):
    """The tool's name of a rule written as in the table."""
    return "by-ending" if text == "ending" else text


def parse_line(fields, line_number):
    if len(fields) != 10:
        sys.exit(f"line {line_number}: expected 10 columns, found {len(fields)}")
    spanish, stem_text, rule_text, *english, clarifier, reflexive = fields
    if reflexive not in ("-", "oneself"):
        sys.exit(f"line {line_number}: {spanish}: reflexive must be - or oneself")
    for what, text in (("stem change", stem_text), ("rule", rule_text)):
        if not text or text.isdigit():
            sys.exit(f"line {line_number}: {spanish}: unknown {what} '{text}'")
    return {
        "line": line_number, "spanish": spanish,
        "request": (spanish, tool_stem_name(stem_text), tool_rule_name(rule_text)),
        "english": english,
        "clarifier": "" if clarifier == "-" else clarifier,
        "reflexive": 1 if reflexive == "oneself" else 0,
    }


def run_tool(tool, requests, sources):
    """Asks the tool how irregular each (infinitive, stem, rule) request is;
    answers, request by request, (stem number, rule number, irregular forms,
    suggested difficulty). Exits with the tool's complaint about a request,
    led by sources[i], the table line request i comes from."""
    text = "".join("\t".join(request) + "\n" for request in requests)
    try:
        result = subprocess.run([str(tool), "--batch", "--difficulty"], input=text.encode("utf-8"),
                                capture_output=True, check=False)
    except OSError as error:
        sys.exit(f"{tool}: {error.strerror}; build quelvora-conjugate or name it with --tool PATH")
    if result.returncode != 0:
        complaints = []
        for complaint in result.stderr.decode("utf-8", "replace").splitlines():
            found = re.search(r"standard input line (\d+): (.*)", complaint)
            complaints.append(f"{sources[int(found[1]) - 1]}: {found[2]}"
                              if found else complaint)
        sys.exit("\n".join(complaints) or f"{tool} failed with status {result.returncode}")
    rows = [row.split("\t") for row in result.stdout.decode("utf-8").splitlines()]
    # One row per request, in the order asked.
    if len(rows) != len(requests) or any(len(row) != 5 for row in rows):
        sys.exit(f"{tool} answered {len(rows)} rows for {len(requests)} requests")
    return [tuple(int(number) for number in row[1:]) for row in rows]


def conjugate(tool, verbs):
    """Sets stem, rule and difficulty of every verb from the tool's answers,
    and refuses a rule of the ending that changes no form of the infinitive
    (the editor would not keep it)."""
    requests, sources = [], []
    for verb in verbs:
        spanish = verb["spanish"]
        verb["reference"] = (spanish, "none", "by-ending")
        for request in dict.fromkeys((verb["request"], verb["reference"])):
            requests.append(request)
            sources.append(f"line {verb['line']}: {spanish}")
    answers = dict(zip(requests, run_tool(tool, requests, sources)))
    for verb in verbs:
        stem, rule, _, difficulty = answers[verb["request"]]
        # No irregular form: no line of the pages differs from the regular one.
        if rule == RULE_BY_ENDING and answers[verb["reference"]][2] == 0:
            sys.exit(f"line {verb['line']}: {verb['spanish']}: the ending offers no rule, "
                     "write regular")
        verb.update(stem=stem, rule=rule, difficulty=difficulty)


def read_table(path):
    verbs = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        verbs.append(parse_line(line.split("\t"), number))
    return verbs


def file_order_key(verb):
    """The program's file order: a-z count as A-Z, bytes compared unsigned."""
    return verb["spanish"].encode("cp1252").upper()


def record_lines(verb):
    return [verb["spanish"], str(verb["stem"]), str(verb["rule"]), *verb["english"],
            verb["clarifier"], str(verb["reflexive"]), str(verb["difficulty"])]


def check_unique(verbs):
    seen = set()
    for verb in verbs:
        key = file_order_key(verb)
        if key in seen:
            sys.exit(f"{verb['spanish']} is listed twice")
        seen.add(key)


def main():
    root = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description="Builds lexidata.dat from verbs.tsv.")
    parser.add_argument("--tool", type=Path, default=root / "build" / "bin" / "quelvora-conjugate",
                        help="the built quelvora-conjugate (default: %(default)s)")
    parser.add_argument("table", nargs="?", type=Path, default=root / "data" / "verbs.tsv")
    parser.add_argument("output", nargs="?", type=Path, default=root / "data" / "lexidata.dat")
    arguments = parser.parse_args()
    table, output = arguments.table, arguments.output
    verbs = read_table(table)
    check_unique(verbs)
    conjugate(arguments.tool, verbs)
    verbs.sort(key=file_order_key)
    text = "".join(line + "\r\n" for verb in verbs for line in record_lines(verb))
    output.write_bytes(text.encode("cp1252"))
    counts = {level: sum(v["difficulty"] == level for v in verbs) for level in DIFFICULTY_CAPTIONS}
    print(f"{output}: {len(verbs)} verbs; " +
          ", ".join(f"{DIFFICULTY_CAPTIONS[level]}: {n}" for level, n in counts.items()))


if __name__ == "__main__":
    main()
