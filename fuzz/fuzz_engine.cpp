// Fuzzes the conjugation engine with the data a hand-edited verb file can
// hold: any bytes before a valid infinitive ending and any signed byte as
// stem change and rule. Every form of every tense, subject and variant must
// come back without an internal check firing and without undefined behaviour.
// The same bytes are typed into the search, matched against the verb and
// against a record holding them as they are, infinitive or not.
//
// Input layout: byte 0 the stem change, byte 1 the rule, byte 2 chooses the
// ending (low six bits), whether a text that is already an infinitive is
// kept (0x40) and whether a suffix is given (0x80); the rest is the text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "conjugation/ComplexVerb.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/ModelDetect.h"
#include "lexicon/search/FormSearch.h"

namespace {

// Lower and upper case, with and without "se"; í and Í as Windows-1252 bytes.
const char* const endings[] = {
    "ar", "er", "ir", "\xEDr", "arse", "erse", "irse", "\xEDrse", "AR", "\xCDRSE", "Arse", "ErSE",
};
constexpr std::size_t endingCount = sizeof(endings) / sizeof(endings[0]);

int modelRuleOf(const std::string& text) {
    tVerbContainer record;
    record.spanish.infinitive = text;
    return detectModelRule(record);
}

void conjugateEverything(const tComplexSpanishVerb& verb) {
    for (std::int8_t tense = 0; tense < TENSE_COUNT; ++tense) {
        verb.moodPrompt(tense);
        verb.variantCount(tense);
        for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject)
            for (std::int32_t variant = 0; variant < 2; ++variant) {
                verb.fullForm(tense, subject, variant);
                verb.hint(tense, subject, variant);
            }
    }
}

// The search's view of a record: the match, its description, the bold lines.
void searchRecord(const tSearchQuery& query, const std::string& infinitive, std::int8_t stemChange,
                  std::int8_t rule, const std::string& english) {
    tVerbContainer record;
    record.spanish = {infinitive, stemChange, rule};
    record.english.infinitive = english;
    record.english.clarifier = english;
    matchDescription(record, matchVerb(query, record));
    hasIrregularForms(record);
    conjugationRoutine(record);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const auto stemChange = static_cast<std::int8_t>(data[0]);
    const auto rule = static_cast<std::int8_t>(data[1]);
    const std::uint8_t choice = data[2];
    std::string text(reinterpret_cast<const char*>(data + 3), size - 3);

    modelRuleOf(text); // any text at all, valid or not
    attachPronoun(text, "se");
    const tSearchQuery query(text);
    searchRecord(query, text, stemChange, rule, text);

    // Keep a text that is already an infinitive half of the time; otherwise
    // give it a valid ending.
    if ((choice & 0x40) == 0 || !isValidInfinitive(text))
        text += endings[(choice & 0x3F) % endingCount];
    if (!isValidInfinitive(text))
        __builtin_trap(); // the harness itself is wrong
    modelRuleOf(text);

    const std::string suffix = (choice & 0x80) ? "YA" : "";
    conjugateEverything(tComplexSpanishVerb(text, stemChange, rule, suffix));
    searchRecord(query, text, stemChange, rule, suffix);
    return 0;
}
