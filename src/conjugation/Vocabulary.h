#pragma once
// The grammar vocabulary shared by the whole program: tenses, subjects,
// ending types, stem-change kinds, conjugation rules, and the table of
// regular endings. The rows that describe each stem-change kind and each
// model verb stand in StemChanges.h and ModelVerbs.h. Every value is held and passed as a signed
// 8-bit integer.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "conjugation/SpanAssert.h"

enum : std::int8_t {
    TENSE_PRESENT = 0,
    TENSE_IMPERFECT,
    TENSE_PRETERITE,
    TENSE_FUTURE,
    TENSE_CONDITIONAL,
    TENSE_PRESENT_SUBJUNCTIVE,
    TENSE_IMPERFECT_SUBJUNCTIVE,
    TENSE_PRESENT_PERFECT,
    TENSE_PLUPERFECT,
    TENSE_FUTURE_PERFECT,
    TENSE_CONDITIONAL_PERFECT,
    TENSE_PERFECT_SUBJUNCTIVE,
    TENSE_PLUPERFECT_SUBJUNCTIVE,
    TENSE_GERUND,
    TENSE_AFFIRMATIVE_COMMAND,
    TENSE_NEGATIVE_COMMAND,
    TENSE_INFINITIVE,
    TENSE_PRESENT_PARTICIPLE,
    TENSE_PAST_PARTICIPLE,
    TENSE_COUNT
};

enum : std::int8_t {
    SUBJECT_YO = 0,
    SUBJECT_TU,
    SUBJECT_EL,
    SUBJECT_NOSOTROS,
    SUBJECT_VOSOTROS,
    SUBJECT_ELLOS,
    SUBJECT_COUNT
};

enum : std::int8_t { TYPE_AR = 0, TYPE_ER, TYPE_IR, TYPE_COUNT };

enum : std::int8_t {
    STEM_CHANGE_NONE = 0,
    STEM_CHANGE_O_UE,
    STEM_CHANGE_E_IE,
    STEM_CHANGE_E_I,
    STEM_CHANGE_E_YE,
    STEM_CHANGE_O_HUE,
    STEM_CHANGE_I_ACCENT,
    STEM_CHANGE_U_ACCENT,
    STEM_CHANGE_KIND_COUNT, // the eight kinds the editor offers
    STEM_CHANGE_COUNT = 9   // bound of the engine's range check (value 8 has no vowels)
};

enum : std::int8_t {
    RULE_BY_ENDING = 0,
    RULE_REGULAR,
    RULE_LIKE_ANDAR,
    RULE_LIKE_ASIR,
    RULE_LIKE_CABER,
    RULE_LIKE_CAER,
    RULE_LIKE_DAR,
    RULE_LIKE_DECIR,
    RULE_LIKE_ESTAR,
    RULE_LIKE_HABER,
    RULE_LIKE_HACER,
    RULE_LIKE_IR,
    RULE_LIKE_OIR,
    RULE_LIKE_PODER,
    RULE_LIKE_PONER,
    RULE_LIKE_QUERER,
    RULE_LIKE_REIR,
    RULE_LIKE_SABER,
    RULE_LIKE_SALIR,
    RULE_LIKE_SER,
    RULE_LIKE_TENER,
    RULE_LIKE_TRAER,
    RULE_LIKE_VENIR,
    RULE_LIKE_VER,
    RULE_COUNT
};

// The place of a subject in a table indexed by subject (a page's lines, the
// persons chosen). Subjects are held as signed numbers; one out of range
// stops here rather than reading outside the table.
constexpr std::size_t subjectSlot(int subject) {
    SPAN_ASSERT(subject >= 0 && subject < SUBJECT_COUNT, "subject>=0 && subject<SUBJECT_COUNT");
    return static_cast<std::size_t>(subject);
}

constexpr int MODEL_VERB_COUNT = RULE_LIKE_VER - RULE_LIKE_ANDAR + 1; // 22

// Windows-1252 texts, indexed by the enumerations above.
extern const char* const subjectNames[SUBJECT_COUNT]; // "yo", "tú", ...
extern const char* const tenseNames[TENSE_COUNT];     // "present", ...

// The regular ending appended to a root; empty for tenses 7 to 15.
// subjunctiveVariant is read only for the imperfect subjunctive: 0 gives -ra, else -se.
std::string regularEnding(std::int8_t type, std::int8_t tense, std::int8_t subject,
                          std::int32_t subjunctiveVariant);

// The table behind regularEndingView, by variant (0: -ra, 1: -se), type,
// tense and subject.
constexpr int REGULAR_ENDING_COUNT = 2 * TYPE_COUNT * TENSE_COUNT * SUBJECT_COUNT;
// Every part is non-negative: regularEndingView checks its arguments first.
constexpr std::size_t regularEndingIndex(int type, int tense, int subject, int variant) {
    return static_cast<std::size_t>(
        ((variant * TYPE_COUNT + type) * TENSE_COUNT + tense) * SUBJECT_COUNT + subject);
}
extern const std::array<std::string_view, REGULAR_ENDING_COUNT> regularEndingTable;

// The same ending as a view of a constant text, for building forms in place.
// Inline: every form asks for one or more.
inline std::string_view regularEndingView(std::int8_t type, std::int8_t tense, std::int8_t subject,
                                          std::int32_t subjunctiveVariant) {
    SPAN_ASSERT(type >= 0 && type < TYPE_COUNT, "type>=0 && type<TYPE_COUNT");
    SPAN_ASSERT(tense >= 0 && tense < TENSE_COUNT, "tense>=0 && tense<TENSE_COUNT");
    SPAN_ASSERT(subject >= 0 && subject < SUBJECT_COUNT, "subject>=0 && subject<SUBJECT_COUNT");
    return regularEndingTable[regularEndingIndex(type, tense, subject,
                                                 subjunctiveVariant == 0 ? 0 : 1)];
}
