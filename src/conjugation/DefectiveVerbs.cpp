#include "conjugation/DefectiveVerbs.h"

#include <cstddef>
#include <cstdint>

#include "conjugation/InfinitiveText.h"
#include "conjugation/Vocabulary.h"

namespace {

constexpr std::uint32_t tenseBit(std::int8_t tense) {
    return std::uint32_t{1} << tense;
}
constexpr std::uint8_t subjectBit(std::int8_t subject) {
    return static_cast<std::uint8_t>(1u << subject);
}

constexpr std::uint32_t commands =
    tenseBit(TENSE_AFFIRMATIVE_COMMAND) | tenseBit(TENSE_NEGATIVE_COMMAND);
// The simple tenses with a person, the progressive and the commands; the
// compound tenses follow the persons these leave in use.
constexpr std::uint32_t personalTenses =
    tenseBit(TENSE_PRESENT) | tenseBit(TENSE_IMPERFECT) | tenseBit(TENSE_PRETERITE) |
    tenseBit(TENSE_FUTURE) | tenseBit(TENSE_CONDITIONAL) | tenseBit(TENSE_PRESENT_SUBJUNCTIVE) |
    tenseBit(TENSE_IMPERFECT_SUBJUNCTIVE) | tenseBit(TENSE_GERUND) | commands;
constexpr std::uint32_t compoundTenses =
    tenseBit(TENSE_PRESENT_PERFECT) | tenseBit(TENSE_PLUPERFECT) | tenseBit(TENSE_FUTURE_PERFECT) |
    tenseBit(TENSE_CONDITIONAL_PERFECT) | tenseBit(TENSE_PERFECT_SUBJUNCTIVE) |
    tenseBit(TENSE_PLUPERFECT_SUBJUNCTIVE);
// The simple tenses whose persons the compound tenses take over: the
// auxiliary haber stands in the person the verb itself would.
constexpr std::int8_t finiteSimpleTenses[] = {
    TENSE_PRESENT,
    TENSE_IMPERFECT,
    TENSE_PRETERITE,
    TENSE_FUTURE,
    TENSE_CONDITIONAL,
    TENSE_PRESENT_SUBJUNCTIVE,
    TENSE_IMPERFECT_SUBJUNCTIVE,
};

constexpr std::uint8_t everyone = 0x3F;
constexpr std::uint8_t thirdPersons = subjectBit(SUBJECT_EL) | subjectBit(SUBJECT_ELLOS);
constexpr std::uint8_t allButThirdSingular = everyone & ~subjectBit(SUBJECT_EL);

} // namespace

struct tDefectiveVerb {
    // Forms not in use: those of every tense of the mask in every subject
    // of the mask.
    struct tGap {
        std::uint32_t tenses = 0;
        std::uint8_t subjects = 0;
    };
    const char* infinitive; // Windows-1252, without "se"
    tGap gaps[3];           // rows left empty match nothing
    const char* reason;
};

namespace {

using tGap = tDefectiveVerb::tGap;

// The reasons complete "<infinitive> is ...".
const char* const impersonal =
    "a weather verb, impersonal: used only in the third person singular, and without commands";
const char* const thirdPersonOnly = "said only of things (what happens, what concerns): used "
                                    "only in the third persons, and without commands";

constexpr tGap weatherGaps[3] = {{personalTenses, allButThirdSingular}, {commands, everyone}, {}};
constexpr tGap thirdPersonGaps[3] = {
    {personalTenses, everyone & ~thirdPersons}, {commands, everyone}, {}};

#define WEATHER_VERB(name)                                                                         \
    { name, {weatherGaps[0], weatherGaps[1], weatherGaps[2]}, impersonal }
#define THIRD_PERSON_VERB(name)                                                                    \
    { name, {thirdPersonGaps[0], thirdPersonGaps[1], thirdPersonGaps[2]}, thirdPersonOnly }

// tronar is left out: it has personal uses (truena contra todos; in
// Mexico truené, "I failed, broke up"). So are amanecer and anochecer
// (amanecí cansado) and helar (me hielo). abolir is no longer defective:
// the RAE accepts all its forms (abolo, abola).
const tDefectiveVerb defectiveVerbs[] = {
    {"soler",
     {{tenseBit(TENSE_FUTURE) | tenseBit(TENSE_CONDITIONAL) | tenseBit(TENSE_GERUND) | commands,
       everyone},
      {},
      {}},
     "defective: no future, conditional, commands or progressive; used in the present (suelo), "
     "the imperfect (sol\xED"
     "a), the subjunctive (suela), the perfect tenses (he solido) and, rarely, the preterite"},
    THIRD_PERSON_VERB("concernir"),
    THIRD_PERSON_VERB("ata\xF1"
                      "er"),
    THIRD_PERSON_VERB("acaecer"),
    THIRD_PERSON_VERB("acontecer"),
    WEATHER_VERB("llover"),
    WEATHER_VERB("lloviznar"),
    WEATHER_VERB("nevar"),
    WEATHER_VERB("neviscar"),
    WEATHER_VERB("granizar"),
    WEATHER_VERB("diluviar"),
    WEATHER_VERB("garuar"),
    WEATHER_VERB("orvallar"),
    WEATHER_VERB("relampaguear"),
    {"balbucir",
     {{tenseBit(TENSE_PRESENT), subjectBit(SUBJECT_YO)},
      {tenseBit(TENSE_PRESENT_SUBJUNCTIVE) | tenseBit(TENSE_NEGATIVE_COMMAND), everyone},
      {tenseBit(TENSE_AFFIRMATIVE_COMMAND),
       subjectBit(SUBJECT_EL) | subjectBit(SUBJECT_NOSOTROS) | subjectBit(SUBJECT_ELLOS)}},
     "defective: it lacks the forms with -zc- (balbuzco, balbuzca ...), which balbucear gives "
     "(balbuceo, balbucee)"},
};

#undef WEATHER_VERB
#undef THIRD_PERSON_VERB

constexpr int verbCount = static_cast<int>(sizeof defectiveVerbs / sizeof defectiveVerbs[0]);

bool inGap(const tDefectiveVerb& verb, std::int8_t tense, std::int8_t subject) {
    for (const tGap& gap : verb.gaps)
        if ((gap.tenses & tenseBit(tense)) != 0 && (gap.subjects & subjectBit(subject)) != 0)
            return true;
    return false;
}

} // namespace

const tDefectiveVerb* defectiveVerb(std::string_view infinitive) {
    if (endsWith(infinitive, "se"))
        infinitive.remove_suffix(2);
    for (const tDefectiveVerb& verb : defectiveVerbs)
        if (infinitive == verb.infinitive)
            return &verb;
    return nullptr;
}

const char* defectiveReason(const tDefectiveVerb* verb) {
    return verb != nullptr ? verb->reason : "";
}

bool formInUse(const tDefectiveVerb* verb, std::int8_t tense, std::int8_t subject) {
    if (verb == nullptr || tense < 0 || tense >= TENSE_COUNT || subject < 0 ||
        subject > SUBJECT_COUNT)
        return true;
    if (subject == SUBJECT_COUNT) // vos speaks to the same person as tú
        subject = SUBJECT_TU;
    if ((compoundTenses & tenseBit(tense)) != 0) {
        for (const std::int8_t simple : finiteSimpleTenses)
            if (!inGap(*verb, simple, subject))
                return true;
        return false;
    }
    if ((personalTenses & tenseBit(tense)) == 0)
        return true;
    return !inGap(*verb, tense, subject);
}

bool formInUse(std::string_view infinitive, std::int8_t tense, std::int8_t subject) {
    return formInUse(defectiveVerb(infinitive), tense, subject);
}

int defectiveVerbCount() {
    return verbCount;
}

std::string_view defectiveVerbInfinitive(int index) {
    return index >= 0 && index < verbCount ? defectiveVerbs[index].infinitive : std::string_view();
}
