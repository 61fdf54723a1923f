#pragma once
// The verb the rest of the program works with: understands reflexive
// infinitives, irregular past participles, pronoun placement, the "no " of
// the negative command and an optional suffix text.

#include <cstdint>
#include <string>
#include <string_view>

#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbRecord.h"

class tComplexSpanishVerb : public tSpanishVerb {
  public:
    // fullInfinitive may end in "se"; it must pass isValidInfinitive.
    tComplexSpanishVerb(const std::string& fullInfinitive, std::int8_t stemChange, std::int8_t rule,
                        const std::string& suffix);
    explicit tComplexSpanishVerb(const tVerbContainer& record);

    int variantCount(std::int8_t tense) const override;

    // The complete display text of one form: "no ", a pronoun before the
    // verb where it belongs, the form, and the suffix after a space.
    std::string fullForm(std::int8_t tense, std::int8_t subject,
                         std::int32_t subjunctiveVariant) const;
    // The same text appended to out, which keeps its buffer from form to form.
    void appendFullForm(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                        std::string& out) const;

    const std::string& irregularParticiple() const { return irregularParticiple_; }
    const std::string& suffix() const { return suffix_; }
    bool reflexive() const { return reflexive_; }

  protected:
    void writeForm(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                   tFormBuffer& out) const override;

  private:
    void setUpParticiple(const std::string& fullInfinitive);
    void writeFullForm(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                       tFormBuffer& out) const;
    // The affirmative command of a reflexive verb, pronoun attached.
    void writeReflexiveCommand(std::int8_t subject, std::int32_t subjunctiveVariant,
                               tFormBuffer& out) const;
    // Whether fullForm puts the reflexive pronoun before the verb.
    static bool pronounStandsBefore(std::int8_t tense, std::int32_t subjunctiveVariant);

    std::string irregularParticiple_;
    std::string suffix_;
    bool reflexive_ = false;
};

inline constexpr const char* reflexivePronouns[SUBJECT_COUNT] = {"me",  "te", "se",
                                                                 "nos", "os", "se"};

// s without a final "se" (exact, lower case); s must have at least two letters.
std::string stripReflexive(const std::string& s);

// form followed by pronoun (one or more), stressed where form is and written
// by the general accent rules: siéntate, dímelo, riéndose, oponte, dese, reírse.
std::string attachPronoun(const std::string& form, const std::string& pronoun);

// The irregular past participle of an infinitive without "se" (describir
// gives descrito, romper roto), or the empty text.
std::string irregularPastParticiple(const std::string& infinitive);

// The auxiliary verbs of the compound tenses and the progressive, built on
// first use (safe whatever the order of static initialisation).
const tComplexSpanishVerb& estarAuxiliary();
const tComplexSpanishVerb& haberAuxiliary();

// A form of an auxiliary in a simple tense (present to imperfect
// subjunctive), from a table made on first use: every compound form and
// every progressive starts with one, and the auxiliary never changes.
std::string_view estarAuxiliaryForm(std::int8_t simpleTense, std::int8_t subject,
                                    std::int32_t subjunctiveVariant);
std::string_view haberAuxiliaryForm(std::int8_t simpleTense, std::int8_t subject,
                                    std::int32_t subjunctiveVariant);
