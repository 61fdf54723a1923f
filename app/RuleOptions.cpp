/*
 * Works out the texts for the rule choices offered for an infinitive. ruleOptionsFor checks the
 * box's text, strips a reflexive ending and combines the results of two lookups:
 * specialRuleCaption for spelling rules and irregularParticipleOf for participles. Both are driven
 * by tables of endings, and an empty string means that nothing was found. Accented letters are
 * single bytes here, in the infinitives compared as well as in the captions.
 */
#include "RuleOptions.h"

#include <cstddef>

#include "Spanlib.h"

namespace {

const char* const zoCaption = "Change -co to -zo in (yo) present tense";
const char* const zcoCaption = "Change -co to -zco in (yo) present tense";

// One row of the spelling tables: either ending selects the caption.
struct tEndingRule {
    const char* ending;
    const char* alternativeEnding; // null when the row has one ending
    const char* caption;           // null: the zo or zco caption, chosen by the verb
};

// Infinitives of at least four letters; the first matching row wins.
const tEndingRule fourLetterRules[] = {
    {"guar", nullptr, "Place dieresis over final 'u' when followed by a weak vowel"},
    {"guir", nullptr, "Omit final 'u' when followed by a strong vowel"},
    {"quir", nullptr, "Change 'qu' to 'c' when followed by a strong vowel"},
    {"llir", "ller", "Omit final 'i' in third person preterite and present participle"},
    {"cer", "cir", nullptr},
};

// Infinitives of at least three letters for which the rows above found
// nothing; the first matching row wins.
const tEndingRule threeLetterRules[] = {
    {"a\xEDr", nullptr, "Conjugate like the irregular verb 'emba\xEDr'"},
    {"car", nullptr, "Change 'c' to 'qu' when followed by a weak vowel"},
    {"gar", nullptr, "Change 'g' to 'gu' when followed by a weak vowel"},
    {"zar", nullptr, "Change 'z' to 'c' when followed by a weak vowel"},
    {"gir", "ger", "Change 'g' to 'j' when followed by a strong vowel"},
    {"eer", "oer", "Change 'i' to 'y' and accent 'i' in some tenses"},
    {"iar", nullptr, "Accent 'i' in present and present subjunctive"},
    {"uar", nullptr, "Accent 'u' in present and present subjunctive"},
    {"\xF1ir", "\361er", // octal: a hex escape would take the e as a digit
     "Omit final 'i' in third person preterite and present participle"},
    {"uir", "\xFCir",
     "Insert 'y' in present; Change 'i' to 'y' in preterite and present participle"},
};

// With wholeWord set, compounds are left out: "romper" gives "roto", but "corromper" matches
// nothing.
struct tParticipleRule {
    const char* ending;      // the ending replaced
    const char* replacement; // what takes its place
    bool wholeWord;          // the infinitive must be exactly the ending
};

// Every row is tested and a later match replaces an earlier one.
const tParticipleRule participleRules[] = {
    {"morir", "muerto", false},    {"fre\xEDr", "frito", false},   {"scribir", "scrito", false},
    {"cubrir", "cubierto", false}, {"volver", "vuelto", false},    {"solver", "suelto", false},
    {"abrir", "abierto", false},   {"proveer", "provisto", false}, {"romper", "roto", true},
    {"imprimir", "impreso", true}, {"prender", "preso", true},
};

bool endsWith(const std::string& text, const char* ending) {
    const std::string tail(ending);
    // The size test must come first, because the subtraction would wrap around for a text shorter
    // than the ending.
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool matches(const tEndingRule& rule, const std::string& infinitive) {
    return endsWith(infinitive, rule.ending) ||
           (rule.alternativeEnding != nullptr && endsWith(infinitive, rule.alternativeEnding));
}

// For -cer and -cir: -zo after a consonant and in mecer and -cocer, -zco
// after any other vowel.
const char* zoOrZcoCaption(const std::string& infinitive) {
    // The letter just before -cer or -cir. This needs four letters or more, which holds because
    // the only row without a caption is in fourLetterRules. "vencer" has n there and gets -zo.
    const char beforeEnding = infinitive[infinitive.size() - 4];
    if (!isVowel(beforeEnding) || infinitive == "mecer")
        return zoCaption;
    if (infinitive.size() < 5)
        return zcoCaption;
    // "cocer" gets -zo, while "conocer" ends in "nocer" and gets -zco.
    return endsWith(infinitive, "cocer") ? zoCaption : zcoCaption;
}

// N is deduced from the table, so rows can be added without changing a count. The result is empty
// when no row matches.
template <std::size_t N>
std::string firstMatchingCaption(const tEndingRule (&rules)[N], const std::string& infinitive) {
    for (const tEndingRule& rule : rules)
        if (matches(rule, infinitive))
            return rule.caption != nullptr ? rule.caption : zoOrZcoCaption(infinitive);
    return std::string();
}

std::string withoutReflexive(const std::string& infinitive) {
    return endsWith(infinitive, "se") ? infinitive.substr(0, infinitive.size() - 2) : infinitive;
}

std::string lastTwoLettersWithoutAccents(const std::string& infinitive) {
    // Needs at least two letters: with fewer, the start position wraps around and substr throws.
    std::string ending = infinitive.substr(infinitive.size() - 2);
    removeAccents(ending);
    return ending;
}

} // namespace

std::string specialRuleCaption(const std::string& infinitive) {
    // Has to precede the tables, where "conducir" would match the "cir" row and get the -zco
    // caption instead.
    if (infinitive.size() >= 5 && endsWith(infinitive, "ducir"))
        return "Change 'duc' to 'duj' and use irregular endings in preterite";
    std::string caption;
    if (infinitive.size() >= 4)
        caption = firstMatchingCaption(fourLetterRules, infinitive);
    // The longer endings go first because some contain a shorter one: "averiguar" must stop at
    // "guar" and not reach "uar", and "seguir" must stop at "guir" before "uir".
    if (caption.empty() && infinitive.size() >= 3)
        caption = firstMatchingCaption(threeLetterRules, infinitive);
    return caption;
}

std::string irregularParticipleOf(const std::string& infinitive) {
    std::string participle;
    for (const tParticipleRule& rule : participleRules) {
        // endsWithNoCase takes the ending first, the reverse of endsWith above.
        const bool match =
            rule.wholeWord ? infinitive == rule.ending : endsWithNoCase(rule.ending, infinitive);
        if (match)
            participle = infinitive.substr(0, infinitive.size() - std::string(rule.ending).size()) +
                         rule.replacement;
    }
    return participle;
}

tRuleOptions ruleOptionsFor(const std::string& boxText) {
    tRuleOptions options;
    // An invalid infinitive returns the default options, with validInfinitive not set here and no
    // captions written.
    if (!isValidInfinitive(boxText))
        return options;
    options.validInfinitive = true;
    // Both lookups compare word ends, so "morirse" has to become "morir" before it can match.
    const std::string infinitive = withoutReflexive(boxText);
    options.enableCaption = specialRuleCaption(infinitive);
    const std::string participle = irregularParticipleOf(infinitive);
    if (!participle.empty())
        options.enableCaption = options.enableCaption.empty()
                                    ? "Irregular past participle: " + participle
                                    : options.enableCaption + "; Past participle: " + participle;
    options.disableCaption =
        "Conjugate like a regular --" + lastTwoLettersWithoutAccents(infinitive) + " verb";
    return options;
}
