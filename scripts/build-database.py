#!/usr/bin/env python3
"""Builds the bundled verb database data/lexidata.dat from data/verbs.tsv.

The table is UTF-8 text, one verb a line, columns separated by tabs:

  spanish  stem  rule  english  third  past  participle  gerund  clarifier  reflexive

  stem       -, o>ue, e>ie, e>i, e>ye, o>hue, i>í or u>ú
  rule       ending (the spelling rule of the ending), regular, or the model
             verb it is conjugated like (andar .. ver)
  clarifier  the note shown in brackets after the English, - for none
  reflexive  oneself when the English is shown with "oneself", - otherwise

Lines that are empty or start with # are ignored. The difficulty is not
written in the table: it follows from the stem change and the rule (see
difficulty()). The output is in the program's own format and order:
Windows-1252, CR LF, eleven lines per record, sorted like the program sorts
before saving.

Usage: build-database.py [TABLE [OUTPUT]]
"""

import sys
from pathlib import Path

STEM_CHANGES = ["-", "o>ue", "e>ie", "e>i", "e>ye", "o>hue", "i>í", "u>ú"]
COMMON_STEM_CHANGES = {1, 2, 3}
MODELS = ["andar", "asir", "caber", "caer", "dar", "decir", "estar", "haber",
          "hacer", "ir", "oír", "poder", "poner", "querer", "reír", "saber",
          "salir", "ser", "tener", "traer", "venir", "ver"]
RULE_BY_ENDING, RULE_REGULAR, FIRST_MODEL_RULE = 0, 1, 2

VOWELS = set("aeiouáéíóúü")

# Endings whose spelling rule the program applies under "ending", longest
# tests first, in the order the program tries them.
ENDING_RULES = [
    (5, ("ducir",), "ducir"),
    (4, ("guar",), "guar"), (4, ("guir",), "guir"), (4, ("quir",), "quir"),
    (4, ("llir", "ller"), "llir"), (4, ("cer", "cir"), "cer"),
    (3, ("aír",), "aír"), (3, ("car",), "car"), (3, ("gar",), "gar"),
    (3, ("zar",), "zar"), (3, ("gir", "ger"), "ger"), (3, ("eer", "oer"), "eer"),
    (3, ("iar",), "iar"), (3, ("uar",), "uar"), (3, ("ñir", "ñer"), "llir"),
    (3, ("uir", "üir"), "uir"),
]
# Past participles the program makes irregular under "ending".
IRREGULAR_PARTICIPLE_ENDINGS = ("morir", "freír", "scribir", "cubrir", "volver",
                                "solver", "abrir", "proveer")
IRREGULAR_PARTICIPLE_VERBS = ("romper", "imprimir", "prender")

DIFFICULTY_CAPTIONS = {
    1: "1. Regular Verb (Spanish 1-2 verb)",
    2: "2. Easy (Spanish 3-4 verb)",
    3: "3. Medium (Spanish 5-6 verb)",
    4: "4. Hard (Spanish 7-8 verb)",
}


def without_se(infinitive):
    return infinitive[:-2] if infinitive.endswith("se") else infinitive


def ending_rule(infinitive):
    """The spelling family the ending calls for, or None."""
    verb = without_se(infinitive)
    for minimum, endings, family in ENDING_RULES:
        if len(verb) >= minimum and verb.endswith(endings):
            return family
    return None


def has_irregular_participle(infinitive):
    verb = without_se(infinitive)
    return verb.endswith(IRREGULAR_PARTICIPLE_ENDINGS) or verb in IRREGULAR_PARTICIPLE_VERBS


def ending_offers_rule(infinitive):
    return ending_rule(infinitive) is not None or has_irregular_participle(infinitive)


def difficulty(infinitive, stem, rule):
    """1 regular; 2 one departure from the regular pattern (a spelling
    change, a written accent on the stem, a common stem change or an
    irregular past participle); 3 two or more departures, a rare stem change
    (e>ye, o>hue, i>í, u>ú) or the irregular -ducir preterite; 4 conjugated
    like an irregular model verb."""
    if rule >= FIRST_MODEL_RULE:
        return 4
    departures = 0
    if stem in COMMON_STEM_CHANGES:
        departures += 1
    elif stem != 0:
        departures += 2
    if rule == RULE_BY_ENDING:
        family = ending_rule(infinitive)
        if family == "ducir":
            departures += 2
        elif family is not None:
            departures += 1
        if has_irregular_participle(infinitive):
            departures += 1
    return 1 + min(departures, 2)


def parse_rule(text, infinitive, line_number):
    if text == "ending":
        return RULE_BY_ENDING
    if text == "regular":
        return RULE_REGULAR
    if text in MODELS:
        return FIRST_MODEL_RULE + MODELS.index(text)
    sys.exit(f"line {line_number}: {infinitive}: unknown rule '{text}'")


def parse_line(fields, line_number):
    if len(fields) != 10:
        sys.exit(f"line {line_number}: expected 10 columns, found {len(fields)}")
    spanish, stem_text, rule_text, *english, clarifier, reflexive = fields
    if stem_text not in STEM_CHANGES:
        sys.exit(f"line {line_number}: {spanish}: unknown stem change '{stem_text}'")
    if reflexive not in ("-", "oneself"):
        sys.exit(f"line {line_number}: {spanish}: reflexive must be - or oneself")
    stem = STEM_CHANGES.index(stem_text)
    rule = parse_rule(rule_text, spanish, line_number)
    if rule == RULE_BY_ENDING and not ending_offers_rule(spanish):
        sys.exit(f"line {line_number}: {spanish}: the ending offers no rule, write regular")
    return {
        "spanish": spanish, "stem": stem, "rule": rule, "english": english,
        "clarifier": "" if clarifier == "-" else clarifier,
        "reflexive": 1 if reflexive == "oneself" else 0,
        "difficulty": difficulty(spanish, stem, rule),
    }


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
    table = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "data" / "verbs.tsv"
    output = Path(sys.argv[2]) if len(sys.argv) > 2 else root / "data" / "lexidata.dat"
    verbs = read_table(table)
    check_unique(verbs)
    verbs.sort(key=file_order_key)
    text = "".join(line + "\r\n" for verb in verbs for line in record_lines(verb))
    output.write_bytes(text.encode("cp1252"))
    counts = {level: sum(v["difficulty"] == level for v in verbs) for level in DIFFICULTY_CAPTIONS}
    print(f"{output}: {len(verbs)} verbs; " +
          ", ".join(f"{DIFFICULTY_CAPTIONS[level]}: {n}" for level, n in counts.items()))


if __name__ == "__main__":
    main()
