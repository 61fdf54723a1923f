#pragma once
// Helpers of the conjugation page tests: a record from a UTF-8 infinitive,
// a tense group by name.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbRecord.h"
#include "support/engine_test_text.h"

inline tVerbContainer makeRecord(const std::string& infinitiveUtf8, std::int8_t stem,
                                 std::int8_t rule) {
    tVerbContainer record;
    record.spanish.infinitive = cp(infinitiveUtf8);
    record.spanish.stemChange = stem;
    record.spanish.rule = rule;
    return record;
}

inline const tTenseGroupSpec& groupNamed(const std::string& name) {
    for (const tTenseGroupSpec& group : tenseGroups)
        if (name == group.name)
            return group;
    ADD_FAILURE() << "no group " << name;
    return tenseGroups[0];
}
