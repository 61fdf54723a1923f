#pragma once
// One line of a conjugation table as a test row: a verb, a tense and the
// six full forms yo .. ellos, written "tengo, tienes, tiene, tenemos,
// tenéis, tienen". A "-" leaves that subject out (the commands have no yo);
// a single form without commas stands for all six subjects.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "conjugation/ComplexVerb.h"
#include "support/engine_test_text.h"

struct tLineRow {
    const char* infinitive;
    int stemChange;
    int rule;
    int tense;
    int variant;
    const char* forms;
};

inline std::ostream& operator<<(std::ostream& out, const tLineRow& row) {
    return out << row.infinitive << " stem " << row.stemChange << " rule " << row.rule << " tense "
               << row.tense << " variant " << row.variant;
}

inline std::vector<std::string> splitForms(const std::string& forms) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = forms.find(", ", start);
        parts.push_back(forms.substr(start, comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 2;
    }
}

// The line the engine gives, in the shape of the expected one.
inline std::string conjugationLine(const tLineRow& row) {
    const tComplexSpanishVerb verb(cp(row.infinitive), static_cast<std::int8_t>(row.stemChange),
                                   static_cast<std::int8_t>(row.rule), "");
    const std::vector<std::string> expected = splitForms(row.forms);
    const bool sameForAll = expected.size() == 1;
    std::string line;
    for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject) {
        const std::string form =
            utf8(verb.fullForm(static_cast<std::int8_t>(row.tense), subject, row.variant));
        if (sameForAll) {
            if (subject == 0)
                line = form;
            else if (form != line)
                return line + " (but " + form + " for subject " + std::to_string(subject) + ")";
            continue;
        }
        if (subject > 0)
            line += ", ";
        const bool leftOut =
            subject < static_cast<int>(expected.size()) && expected[subject] == "-";
        line += leftOut ? std::string("-") : form;
    }
    return line;
}

class ConjugationLine : public testing::TestWithParam<tLineRow> {};
