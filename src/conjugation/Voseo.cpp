#include "conjugation/Voseo.h"

#include "conjugation/AccentedLetters.h"
#include "conjugation/ComplexVerb.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"

const char* const vosSubjectName = "vos";

namespace {

// The infinitive without its r, stressed on the last vowel: hablá, comé,
// viví, oí. A one-vowel stem (da, ve) writes no accent.
std::string stressedStem(const std::string& infinitive) {
    std::string stem = infinitive.substr(0, infinitive.size() - 1);
    int vowels = 0;
    for (const char c : stem)
        if (isVowel(c))
            ++vowels;
    if (vowels > 1)
        stem.back() = accentVowel(stem.back());
    return stem;
}

// The infinitive the forms are built on: podrir conjugates as pudrir.
std::string conjugatedInfinitive(const tComplexSpanishVerb& verb) {
    const std::string& infinitive = verb.infinitive();
    return verb.defaultRoot() + infinitive.substr(infinitive.size() - 2);
}

bool isStressedClosedVowel(char c) {
    return c == letter::iAcute || c == letter::uAcute;
}

std::string vosPresent(const tComplexSpanishVerb& verb) {
    switch (verb.routineIndex()) {
    case ROUTINE_SER: { // sos, after the routine's own base
        const std::string& root = verb.defaultRoot();
        return root.substr(0, root.empty() ? 0 : root.size() - 1) + "sos";
    }
    case ROUTINE_IR:    // vas
    case ROUTINE_HABER: // has
        return verb.form(TENSE_PRESENT, SUBJECT_TU, 0);
    default: // no stem change and no irregular stem: pensás, tenés, decís
        return stressedStem(conjugatedInfinitive(verb)) + "s";
    }
}

std::string vosCommand(const tComplexSpanishVerb& verb) {
    std::string command;
    switch (verb.routineIndex()) {
    case ROUTINE_SER:   // sé
    case ROUTINE_HABER: // he
        return verb.form(TENSE_AFFIRMATIVE_COMMAND, SUBJECT_TU, 0);
    case ROUTINE_IR: // andá, and for irse andate
        command = verb.defaultRoot() + "and" A_ACUTE;
        break;
    default:
        command = stressedStem(conjugatedInfinitive(verb));
        break;
    }
    if (verb.reflexive())
        return attachPronounToVosCommand(command, reflexivePronouns[SUBJECT_TU]);
    return command;
}

} // namespace

bool vosTenseDiffers(std::int8_t tense) {
    return tense == TENSE_PRESENT || tense == TENSE_AFFIRMATIVE_COMMAND;
}

std::string vosForm(const tComplexSpanishVerb& verb, std::int8_t tense,
                    std::int32_t subjunctiveVariant) {
    if (tense == TENSE_PRESENT)
        return vosPresent(verb);
    if (tense == TENSE_AFFIRMATIVE_COMMAND)
        return vosCommand(verb);
    return verb.form(tense, SUBJECT_TU, subjunctiveVariant);
}

std::string vosFullForm(const tComplexSpanishVerb& verb, std::int8_t tense,
                        std::int32_t subjunctiveVariant) {
    if (!vosTenseDiffers(tense))
        return verb.fullForm(tense, SUBJECT_TU, subjunctiveVariant);
    std::string text;
    if (verb.reflexive() && tense == TENSE_PRESENT) {
        text += reflexivePronouns[SUBJECT_TU];
        text += ' ';
    }
    text += vosForm(verb, tense, subjunctiveVariant);
    if (!verb.suffix().empty())
        text += " " + verb.suffix();
    return text;
}

// Vos has one form of its own (erguís beside irgues and yergues): a second
// variant of tú gives it no second one.
bool hasOwnVosForm(const tComplexSpanishVerb& verb, std::int8_t tense,
                   std::int32_t subjunctiveVariant) {
    return vosTenseDiffers(tense) && subjunctiveVariant == 0 &&
           vosFullForm(verb, tense, subjunctiveVariant) !=
               verb.fullForm(tense, SUBJECT_TU, subjunctiveVariant);
}

std::string attachPronounToVosCommand(const std::string& command, const std::string& pronoun) {
    std::string word = command;
    if (!word.empty() && isAccentedVowel(word.back())) {
        const char last = word.back();
        // An h between the vowels does not split them: the vowels alone make the hiatus.
        std::size_t before = word.size() - 1;
        while (before > 0 && (word[before - 1] == 'h' || word[before - 1] == 'H'))
            --before;
        const bool hiatus =
            isStressedClosedVowel(last) && before > 0 && isStrongVowel(word[before - 1]);
        if (!hiatus)
            word.back() = removeAccent(last);
    }
    return word + pronoun;
}
