// Stored data must never stop the engine. This sweep builds verbs from
// generated infinitives (every ending, with and without "se", empty, short
// and long stems, accented and odd bytes) with every stem-change and rule
// value a signed byte can hold, and asks each for every form. A failed
// internal check would abort the run; beyond that, every form must be
// non-empty, and a value that names no stem change or no rule must
// conjugate exactly as "none" and RULE_BY_ENDING do.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "conjugation/ComplexVerb.h"
#include "conjugation/InfinitiveText.h"

namespace {

// Stems before the ending: the model verbs and spelling families with and
// without prefixes, stems too short for a stem change or a routine, stems
// without vowels, and bytes no Spanish word holds.
std::vector<std::string> sweepStems() {
    return {
        "",
        "a",
        "i",
        "u",
        "o",
        "y",
        "c",
        "g",
        "z",
        "q",
        "\xF1", // ñ
        "\xFC", // ü
        "\xED", // í
        "\xE1", // á
        "gu",
        "qu",
        "ll",
        "ue",
        "duc",
        "coc",
        "mec",
        "cern",
        "dec",
        "re",
        "s",
        "v",
        "d",
        "ca",
        "tra",
        "sal",
        "ten",
        "pon",
        "ven",
        "hab",
        "hac",
        "cab",
        "est",
        "and",
        "cont",
        "avergonz",
        "prohib",
        "re\xFA", // reú
        "xyz",
        "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz",
        "\xFF\xFE",
        "\x80\x81\x8D",
        "\x01\x7F",
        std::string("\0g\0", 3),
        " \t",
        "se",
        "\xC1\xC9\xD7\xDF", // ÁÉ×ß: capitals lowered, × and ß kept
    };
}

// Every form a page, the terminal tool or a question could ask for.
std::vector<std::string> allForms(const tComplexSpanishVerb& verb) {
    std::vector<std::string> forms;
    forms.reserve(TENSE_COUNT * SUBJECT_COUNT * 2);
    for (std::int8_t tense = 0; tense < TENSE_COUNT; ++tense)
        for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject)
            for (std::int32_t variant = 0; variant < 2; ++variant)
                forms.push_back(verb.fullForm(tense, subject, variant));
    return forms;
}

// The question texts run over the same ground; they must merely return.
void askQuestionTexts(const tComplexSpanishVerb& verb) {
    for (std::int8_t tense = 0; tense < TENSE_COUNT; ++tense) {
        EXPECT_GE(verb.variantCount(tense), 1);
        verb.moodPrompt(tense);
        for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject)
            verb.hint(tense, subject, subject & 1);
    }
}

std::string describe(const std::string& infinitive, int stem, int rule) {
    std::string text;
    for (unsigned char c : infinitive) {
        if (c >= 0x20 && c < 0x7F) {
            text += static_cast<char>(c);
        } else {
            static const char hex[] = "0123456789ABCDEF";
            text += "\\x";
            text += hex[c >> 4];
            text += hex[c & 15];
        }
    }
    return text + " stem " + std::to_string(stem) + " rule " + std::to_string(rule);
}

std::string firstDifference(const std::vector<std::string>& actual,
                            const std::vector<std::string>& expected) {
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i])
            return "form " + std::to_string(i) + ": \"" + actual[i] + "\" instead of \"" +
                   expected[i] + "\"";
    return std::string();
}

// The values that mean something; every other one must act like these.
int meaningfulStem(int stem) {
    return (stem > STEM_CHANGE_NONE && stem < STEM_CHANGE_KIND_COUNT) ? stem : STEM_CHANGE_NONE;
}
int meaningfulRule(int rule) {
    return (rule >= 0 && rule < RULE_COUNT) ? rule : RULE_BY_ENDING;
}

std::int8_t asByte(int value) {
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(value));
}

// One infinitive: all meaningful stems (0..8) and rules (0..23) in full;
// then a share of the other byte values, set by position, paired with a
// spread of partners. Each group of eight or more infinitives thus meets
// every one of the 256 values as stem and as rule.
void sweepInfinitive(const std::string& infinitive, int position) {
    SCOPED_TRACE(describe(infinitive, 0, 0));
    ASSERT_TRUE(isValidInfinitive(infinitive));
    constexpr int stemValues = STEM_CHANGE_COUNT; // 0..8
    std::vector<std::vector<std::string>> grid(stemValues * RULE_COUNT);
    for (int stem = 0; stem < stemValues; ++stem)
        for (int rule = 0; rule < RULE_COUNT; ++rule) {
            const tComplexSpanishVerb verb(infinitive, asByte(stem), asByte(rule), "");
            std::vector<std::string>& forms = grid[stem * RULE_COUNT + rule];
            forms = allForms(verb);
            for (const std::string& form : forms)
                ASSERT_FALSE(form.empty()) << describe(infinitive, stem, rule);
            if (stem == 0)
                askQuestionTexts(verb);
        }
    const auto reference = [&](int stem, int rule) -> const std::vector<std::string>& {
        return grid[meaningfulStem(stem) * RULE_COUNT + meaningfulRule(rule)];
    };
    for (int rule = 0; rule < RULE_COUNT; ++rule)
        EXPECT_EQ(firstDifference(grid[8 * RULE_COUNT + rule], reference(8, rule)), "")
            << describe(infinitive, 8, rule);

    constexpr int share = 8;
    for (int value = -128; value < 128; ++value) {
        if ((value + 128) % share != position % share)
            continue;
        const int partnerRule = asByte(value * 37 + position * 11);
        const int partnerStem = asByte(value * 53 + position * 7);
        const tComplexSpanishVerb byStem(infinitive, asByte(value), asByte(partnerRule), "");
        EXPECT_EQ(firstDifference(allForms(byStem), reference(value, partnerRule)), "")
            << describe(infinitive, value, partnerRule);
        const tComplexSpanishVerb byRule(infinitive, asByte(partnerStem), asByte(value), "");
        EXPECT_EQ(firstDifference(allForms(byRule), reference(partnerStem, value)), "")
            << describe(infinitive, partnerStem, value);
    }
}

struct tEndingGroup {
    const char* name;
    const char* ending;
};

std::ostream& operator<<(std::ostream& out, const tEndingGroup& group) {
    return out << group.name;
}

class Sweep : public testing::TestWithParam<tEndingGroup> {};

TEST_P(Sweep, EveryStemAndRuleValueGivesSoundForms) {
    const std::vector<std::string> stems = sweepStems();
    for (std::size_t i = 0; i < stems.size(); ++i)
        sweepInfinitive(stems[i] + GetParam().ending, static_cast<int>(i));
}

INSTANTIATE_TEST_SUITE_P(Endings, Sweep,
                         testing::Values(tEndingGroup{"ar", "ar"}, tEndingGroup{"er", "er"},
                                         tEndingGroup{"ir", "ir"},
                                         tEndingGroup{"accented_ir", "\xEDr"},
                                         tEndingGroup{"arse", "arse"}, tEndingGroup{"erse", "erse"},
                                         tEndingGroup{"irse", "irse"},
                                         tEndingGroup{"accented_irse", "\xEDrse"}),
                         [](const testing::TestParamInfo<tEndingGroup>& group) {
                             return std::string(group.param.name);
                         });

// Capitals pass the validity test once lowered; only a lower-case "se"
// makes a verb reflexive.
TEST(Sweep, CapitalisedInfinitives) {
    const char* const texts[] = {
        "AR",
        "ER",
        "IR",
        "\xCDR",
        "ARSE",
        "\xCDRSE",
        "Arse",
        "HABLAR",
        "LAVARSE",
        "lavarSE",
        "TENER",
        "CONTENER",
        "O\xCDR",
        "RE\xCDRSE",
        "\xD1"
        "AR",
        "\xC1RBAR",
        "IRSe",
        "DUCIR",
        "COCER",
        "VENIRse",
        "ESCRIBIR",
    };
    int position = 0;
    for (const char* text : texts)
        sweepInfinitive(text, position++);
}

} // namespace
