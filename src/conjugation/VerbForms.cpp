/*
 * Lays the forms of a verb end to end in one string and notes where each starts and how long it
 * is, so that a form can be cut out later by its index.
 */
#include "conjugation/VerbForms.h"

#include "conjugation/ComplexVerb.h"
#include "conjugation/Vocabulary.h"

namespace {

bool isCommand(std::int8_t tense) {
    return tense == TENSE_AFFIRMATIVE_COMMAND || tense == TENSE_NEGATIVE_COMMAND;
}

} // namespace

void tVerbForms::fill(const tComplexSpanishVerb& verb) {
    text_.clear();
    entries_.clear();
    for (std::int8_t tense = 0; tense < TENSE_COUNT; ++tense) {
        // Asked once per tense; a subject may have fewer, which hasVariant sorts out below.
        const int variants = verb.variantCount(tense);
        for (std::int8_t subject = isCommand(tense) ? SUBJECT_TU : SUBJECT_YO;
             subject < SUBJECT_COUNT; ++subject)
            for (int variant = 0; variant < variants; ++variant) {
                if (!verb.hasVariant(tense, subject, variant))
                    continue; // erguimos has no second form
                // Offsets are kept rather than views, since text_ may move as it grows.
                const std::size_t start = text_.size();
                verb.appendFullForm(tense, subject, variant, text_);
                entries_.push_back({{tense, subject, variant}, start, text_.size() - start});
            }
    }
}
