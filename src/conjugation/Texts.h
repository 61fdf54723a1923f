#pragma once
// The English texts that the Qt-free code makes and that both the window and
// the terminal tool show: page and tense captions, the tenses' names, the
// spelling families' captions, the handouts' headings and column titles.
// The rows of each concept (a tense group, a practised tense, a spelling
// family) hold the id of their text; this is the one place of the wording.
// The terminal tool prints englishText as it is; the window translates it
// (uiText in gui/common/UiText.h), with "Quelvora::Texts" as the context.
// Texts are UTF-8, like the translations the window looks them up in.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum class tTextId : std::uint8_t {
    // The pages' tab captions.
    PageIndicative,
    PagePerfect,
    PageSubjunctive,
    PageCommand,
    // The tense groups' captions; the practice names its tenses the same way
    // but the imperfect subjunctive, practised as one tense. Progressive is
    // also the last page's caption.
    Present,
    Imperfect,
    Preterite,
    Future,
    Conditional,
    PresentPerfect,
    Pluperfect,
    FuturePerfect,
    ConditionalPerfect,
    PresentSubjunctive,
    ImperfectSubjunctive1,
    ImperfectSubjunctive2,
    ImperfectSubjunctive,
    PerfectSubjunctive,
    PluperfectSubjunctive,
    AffirmativeCommand,
    NegativeCommand,
    Progressive,
    // The tenses' names in lower case, as the terminal tool writes them.
    TensePresent,
    TenseImperfect,
    TensePreterite,
    TenseFuture,
    TenseConditional,
    TensePresentSubjunctive,
    TenseImperfectSubjunctive,
    TensePresentPerfect,
    TensePluperfect,
    TenseFuturePerfect,
    TenseConditionalPerfect,
    TensePerfectSubjunctive,
    TensePluperfectSubjunctive,
    TenseGerund,
    TenseAffirmativeCommand,
    TenseNegativeCommand,
    TenseInfinitive,
    TensePresentParticiple,
    TensePastParticiple,
    // The spelling families' captions.
    SpellingDucir,
    SpellingGuar,
    SpellingGuir,
    SpellingQuir,
    SpellingOmitFinalI,
    SpellingCerZo,
    SpellingCerZco,
    SpellingAir,
    SpellingCar,
    SpellingGar,
    SpellingZar,
    SpellingGer,
    SpellingEer,
    SpellingIar,
    SpellingUar,
    SpellingUir,
    // Handouts and flashcards.
    HandoutTitle,
    HandoutVerbColumn,
    HandoutEnglishColumn,
    HandoutAnswerKey,
    HandoutNotUsed,
    // The stem-change kinds' captions.
    StemChangeNone,
    StemChangeOUe,
    StemChangeEIe,
    StemChangeEI,
    StemChangeEYe,
    StemChangeOHue,
    StemChangeIAccent,
    StemChangeUAccent,
    // The Conjugation Rule group's options.
    RuleIrregularParticiple,
    RuleWithParticiple,
    RuleRegular,
    Count
};

constexpr std::size_t TEXT_COUNT = static_cast<std::size_t>(tTextId::Count);

// lupdate collects the texts marked so; without Qt the mark is the text.
#ifndef QT_TRANSLATE_NOOP
#define QUELVORA_TEXTS_OWN_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

struct tTextRow {
    tTextId id; // the row's own position: checked by the tests
    const char* english;
};

// In id order.
inline constexpr std::array<tTextRow, TEXT_COUNT> textTable = {{
    {tTextId::PageIndicative, QT_TRANSLATE_NOOP("Quelvora::Texts", "Indicative")},
    {tTextId::PagePerfect, QT_TRANSLATE_NOOP("Quelvora::Texts", "Perfect")},
    {tTextId::PageSubjunctive, QT_TRANSLATE_NOOP("Quelvora::Texts", "Subjunctive")},
    {tTextId::PageCommand, QT_TRANSLATE_NOOP("Quelvora::Texts", "Command")},
    {tTextId::Present, QT_TRANSLATE_NOOP("Quelvora::Texts", "Present")},
    {tTextId::Imperfect, QT_TRANSLATE_NOOP("Quelvora::Texts", "Imperfect")},
    {tTextId::Preterite, QT_TRANSLATE_NOOP("Quelvora::Texts", "Preterite")},
    {tTextId::Future, QT_TRANSLATE_NOOP("Quelvora::Texts", "Future")},
    {tTextId::Conditional, QT_TRANSLATE_NOOP("Quelvora::Texts", "Conditional")},
    {tTextId::PresentPerfect, QT_TRANSLATE_NOOP("Quelvora::Texts", "Present Perfect")},
    {tTextId::Pluperfect, QT_TRANSLATE_NOOP("Quelvora::Texts", "Pluperfect")},
    {tTextId::FuturePerfect, QT_TRANSLATE_NOOP("Quelvora::Texts", "Future Perfect")},
    {tTextId::ConditionalPerfect, QT_TRANSLATE_NOOP("Quelvora::Texts", "Conditional Perfect")},
    {tTextId::PresentSubjunctive, QT_TRANSLATE_NOOP("Quelvora::Texts", "Present Subjunctive")},
    {tTextId::ImperfectSubjunctive1,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Imperfect Subjunctive #1")},
    {tTextId::ImperfectSubjunctive2,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Imperfect Subjunctive #2")},
    {tTextId::ImperfectSubjunctive, QT_TRANSLATE_NOOP("Quelvora::Texts", "Imperfect Subjunctive")},
    {tTextId::PerfectSubjunctive, QT_TRANSLATE_NOOP("Quelvora::Texts", "Perfect Subjunctive")},
    {tTextId::PluperfectSubjunctive,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Pluperfect Subjunctive")},
    {tTextId::AffirmativeCommand, QT_TRANSLATE_NOOP("Quelvora::Texts", "Affirmative command")},
    {tTextId::NegativeCommand, QT_TRANSLATE_NOOP("Quelvora::Texts", "Negative command")},
    {tTextId::Progressive, QT_TRANSLATE_NOOP("Quelvora::Texts", "Progressive")},
    {tTextId::TensePresent, QT_TRANSLATE_NOOP("Quelvora::Texts", "present")},
    {tTextId::TenseImperfect, QT_TRANSLATE_NOOP("Quelvora::Texts", "imperfect")},
    {tTextId::TensePreterite, QT_TRANSLATE_NOOP("Quelvora::Texts", "preterite")},
    {tTextId::TenseFuture, QT_TRANSLATE_NOOP("Quelvora::Texts", "future")},
    {tTextId::TenseConditional, QT_TRANSLATE_NOOP("Quelvora::Texts", "conditional")},
    {tTextId::TensePresentSubjunctive, QT_TRANSLATE_NOOP("Quelvora::Texts", "present subjunctive")},
    {tTextId::TenseImperfectSubjunctive,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "imperfect subjunctive")},
    {tTextId::TensePresentPerfect, QT_TRANSLATE_NOOP("Quelvora::Texts", "present perfect")},
    {tTextId::TensePluperfect, QT_TRANSLATE_NOOP("Quelvora::Texts", "pluperfect")},
    {tTextId::TenseFuturePerfect, QT_TRANSLATE_NOOP("Quelvora::Texts", "future perfect")},
    {tTextId::TenseConditionalPerfect, QT_TRANSLATE_NOOP("Quelvora::Texts", "conditional perfect")},
    {tTextId::TensePerfectSubjunctive, QT_TRANSLATE_NOOP("Quelvora::Texts", "perfect subjunctive")},
    {tTextId::TensePluperfectSubjunctive,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "pluperfect subjunctive")},
    {tTextId::TenseGerund, QT_TRANSLATE_NOOP("Quelvora::Texts", "gerund")},
    {tTextId::TenseAffirmativeCommand, QT_TRANSLATE_NOOP("Quelvora::Texts", "affirmative command")},
    {tTextId::TenseNegativeCommand, QT_TRANSLATE_NOOP("Quelvora::Texts", "negative command")},
    {tTextId::TenseInfinitive, QT_TRANSLATE_NOOP("Quelvora::Texts", "infinitive")},
    {tTextId::TensePresentParticiple, QT_TRANSLATE_NOOP("Quelvora::Texts", "present participle")},
    {tTextId::TensePastParticiple, QT_TRANSLATE_NOOP("Quelvora::Texts", "past participle")},
    {tTextId::SpellingDucir,
     QT_TRANSLATE_NOOP("Quelvora::Texts",
                       "Change 'duc' to 'duj' and use irregular endings in preterite")},
    {tTextId::SpellingGuar,
     QT_TRANSLATE_NOOP("Quelvora::Texts",
                       "Place dieresis over final 'u' when followed by a weak vowel")},
    {tTextId::SpellingGuir,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Omit final 'u' when followed by a strong vowel")},
    {tTextId::SpellingQuir,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Change 'qu' to 'c' when followed by a strong vowel")},
    {tTextId::SpellingOmitFinalI,
     QT_TRANSLATE_NOOP("Quelvora::Texts",
                       "Omit final 'i' in third person preterite and present participle")},
    {tTextId::SpellingCerZo,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Change -co to -zo in (yo) present tense")},
    {tTextId::SpellingCerZco,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Change -co to -zco in (yo) present tense")},
    {tTextId::SpellingAir,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Conjugate like the irregular verb 'embaír'")},
    {tTextId::SpellingCar,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Change 'c' to 'qu' when followed by a weak vowel")},
    {tTextId::SpellingGar,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Change 'g' to 'gu' when followed by a weak vowel")},
    {tTextId::SpellingZar,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Change 'z' to 'c' when followed by a weak vowel")},
    {tTextId::SpellingGer,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Change 'g' to 'j' when followed by a strong vowel")},
    {tTextId::SpellingEer,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Change 'i' to 'y' and accent 'i' in some tenses")},
    {tTextId::SpellingIar,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Accent 'i' in present and present subjunctive")},
    {tTextId::SpellingUar,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Accent 'u' in present and present subjunctive")},
    {tTextId::SpellingUir,
     QT_TRANSLATE_NOOP(
         "Quelvora::Texts",
         "Insert 'y' in present; Change 'i' to 'y' in preterite and present participle")},
    {tTextId::HandoutTitle, QT_TRANSLATE_NOOP("Quelvora::Texts", "Verbs")},
    {tTextId::HandoutVerbColumn, QT_TRANSLATE_NOOP("Quelvora::Texts", "Verb")},
    {tTextId::HandoutEnglishColumn, QT_TRANSLATE_NOOP("Quelvora::Texts", "English")},
    {tTextId::HandoutAnswerKey, QT_TRANSLATE_NOOP("Quelvora::Texts", "Answer key")},
    {tTextId::HandoutNotUsed, QT_TRANSLATE_NOOP("Quelvora::Texts", "not used")},
    {tTextId::StemChangeNone, QT_TRANSLATE_NOOP("Quelvora::Texts", "None")},
    {tTextId::StemChangeOUe, QT_TRANSLATE_NOOP("Quelvora::Texts", "O -> UE")},
    {tTextId::StemChangeEIe, QT_TRANSLATE_NOOP("Quelvora::Texts", "E -> IE")},
    {tTextId::StemChangeEI, QT_TRANSLATE_NOOP("Quelvora::Texts", "E -> I")},
    {tTextId::StemChangeEYe, QT_TRANSLATE_NOOP("Quelvora::Texts", "E -> YE")},
    {tTextId::StemChangeOHue, QT_TRANSLATE_NOOP("Quelvora::Texts", "O -> HUE")},
    {tTextId::StemChangeIAccent, QT_TRANSLATE_NOOP("Quelvora::Texts", "I -> Í")},
    {tTextId::StemChangeUAccent, QT_TRANSLATE_NOOP("Quelvora::Texts", "U -> Ú")},
    {tTextId::RuleIrregularParticiple,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Irregular past participle: %1")},
    {tTextId::RuleWithParticiple, QT_TRANSLATE_NOOP("Quelvora::Texts", "%1; Past participle: %2")},
    {tTextId::RuleRegular,
     QT_TRANSLATE_NOOP("Quelvora::Texts", "Conjugate like a regular --%1 verb")},
}};

#ifdef QUELVORA_TEXTS_OWN_NOOP
#undef QT_TRANSLATE_NOOP
#undef QUELVORA_TEXTS_OWN_NOOP
#endif

// The context the window's translations of these texts stand in.
inline constexpr const char* TEXTS_CONTEXT = "Quelvora::Texts";

// The English text of an id, as the terminal tool prints it.
constexpr const char* englishText(tTextId id) {
    return textTable[static_cast<std::size_t>(id)].english;
}

// A text of the table with its places filled: %1, %2 .. stand for args in
// order, each a text of the table or words of a record ("tener", "ar").
struct tTextArg {
    static tTextArg ofText(tTextId id) { return {true, id, std::string()}; }
    static tTextArg ofWords(std::string cp1252) {
        return {false, tTextId::Count, std::move(cp1252)};
    }
    bool isText;
    tTextId id;        // when isText
    std::string words; // else: Windows-1252, like the records
};

struct tFilledText {
    tTextId id = tTextId::Count; // Count: no text at all
    std::vector<tTextArg> args;
    bool empty() const { return id == tTextId::Count; }
};

// The English, Windows-1252 like every engine text; empty for an empty text.
std::string englishCp1252(const tFilledText& text);
