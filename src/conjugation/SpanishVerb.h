#pragma once
// The engine's verb: an infinitive (without "se") analysed once into its
// ending type, its roots and at most one irregular or spelling routine.
// The object never changes after construction; every operation is pure.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "conjugation/FormBuffer.h"
#include "conjugation/Vocabulary.h"

// Positions in the routine table: the 22 model verbs, then the spelling
// families. Two positions name the same routine (spellingLlir).
enum : int {
    ROUTINE_NONE = -1,
    ROUTINE_ANDAR = 0,
    ROUTINE_ASIR,
    ROUTINE_CAER,
    ROUTINE_DAR,
    ROUTINE_ESTAR,
    ROUTINE_IR,
    ROUTINE_OIR,
    ROUTINE_SALIR,
    ROUTINE_TRAER,
    ROUTINE_VER,
    ROUTINE_SER,
    ROUTINE_REIR,
    ROUTINE_DECIR,
    ROUTINE_HABER,
    ROUTINE_HACER,
    ROUTINE_PODER,
    ROUTINE_PONER,
    ROUTINE_QUERER,
    ROUTINE_SABER,
    ROUTINE_TENER,
    ROUTINE_VENIR,
    ROUTINE_CABER,
    ROUTINE_DUCIR,
    ROUTINE_GUAR,
    ROUTINE_GUIR,
    ROUTINE_QUIR,
    ROUTINE_LLIR,   // -llir, -ller
    ROUTINE_CER_ZO, // -cer/-cir after a consonant but s, mecer, remecer, -cocer
    ROUTINE_CER_ZCO,
    ROUTINE_AIR,
    ROUTINE_CAR,
    ROUTINE_GAR,
    ROUTINE_ZAR,
    ROUTINE_GER,
    ROUTINE_EER,
    ROUTINE_IAR,
    ROUTINE_UAR,
    ROUTINE_NIR, // -ñir, -ñer: the same routine as ROUTINE_LLIR
    ROUTINE_UIR,
    ROUTINE_COUNT
};

// The spelling routine that the ending of an infinitive (lower case, without
// "se") calls for, or ROUTINE_NONE. The endings are tested in a fixed order,
// each only when the infinitive is long enough; the rule group of the
// editor describes its options with the same tests.
int routineIndexForEnding(const std::string& infinitive);

// A form as the pieces of text that make it, in order, none of them owned:
// what a routine answers, without building a text of its own. No pieces,
// or only empty ones, mean the routine leaves the form to the regular
// conjugation.
class tFormParts {
  public:
    tFormParts() = default;
    tFormParts(std::string_view first, std::string_view second = {}, std::string_view third = {},
               std::string_view fourth = {})
        : pieces_{first, second, third, fourth} {}

    bool empty() const {
        return pieces_[0].empty() && pieces_[1].empty() && pieces_[2].empty() && pieces_[3].empty();
    }
    void appendTo(tFormBuffer& out) const {
        for (const std::string_view piece : pieces_)
            out.append(piece);
    }

  private:
    std::string_view pieces_[4];
};

class tSpanishVerb {
  public:
    tSpanishVerb(const std::string& infinitive, std::int8_t stemChange, std::int8_t rule);
    virtual ~tSpanishVerb() = default;
    tSpanishVerb(const tSpanishVerb&) = default;
    tSpanishVerb& operator=(const tSpanishVerb&) = default;

    // One conjugated form, without a pronoun before it.
    std::string form(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant) const;
    // The same form appended to out, which keeps its buffer from form to
    // form: the way to ask for many forms without a text allocated for each.
    void appendForm(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                    std::string& out) const;
    // The lead-in put before a subjunctive form in a question.
    virtual std::string moodPrompt(std::int8_t tense) const;
    // The text put after a form in a question.
    virtual std::string hint(std::int8_t tense, std::int8_t subject, std::int32_t variant) const;
    // How many variants the forms of a tense have: two in the imperfect and
    // pluperfect subjunctive (-ra, -se), and for a verb with two presents
    // (erguir: irgo, yergo) in the present, the present subjunctive and the
    // commands.
    virtual int variantCount(std::int8_t tense) const;
    // Whether a variant below variantCount is a form of its own for subject:
    // every one is, but for the persons a second present leaves alone
    // (erguimos, irgamos), whose variant 1 only repeats variant 0.
    bool hasVariant(std::int8_t tense, std::int8_t subject, std::int32_t variant) const;
    // Whether variant 1 of the tense is the second present's: a page line
    // then shows both forms ("yo irgo / yergo") where hasVariant says so.
    bool hasSecondPresentIn(std::int8_t tense) const;

    std::string conjugate(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                          const std::string& root) const;

    // Read-only views of the analysis.
    const std::string& infinitive() const { return infinitive_; }
    const std::string& defaultRoot() const { return defaultRoot_; }
    const std::string& stemChangedRoot() const { return stemChangedRoot_; }
    const std::string& preteriteRoot() const { return preteriteRoot_; }
    // The stressed present root of variant 1 (yergu- of erguir), or empty.
    const std::string& secondPresentRoot() const { return secondPresentRoot_; }
    std::int8_t type() const { return type_; }
    std::int8_t rule() const { return rule_; }
    std::int8_t stemChange() const { return stemChange_; }
    // Index into the routine table, or -1 when the verb has no routine.
    int routineIndex() const { return routineIndex_; }

    using Routine = tFormParts (tSpanishVerb::*)(std::int8_t tense, std::int8_t subject,
                                                 std::int32_t subjunctiveVariant,
                                                 std::string_view root) const;

  protected:
    // The form written at the end of out: what form() gives, and what a
    // derived verb changes.
    virtual void writeForm(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                           tFormBuffer& out) const;

    int routineIndex_ = -1;
    std::string defaultRoot_;
    std::string stemChangedRoot_;
    std::string preteriteRoot_;
    std::string secondPresentRoot_;
    std::string infinitive_;
    // The form writeForm gives for the past participle, whatever the
    // subject: set by the constructor of the verb's own class.
    std::string pastParticiple_;
    std::int8_t type_ = TYPE_AR;
    std::int8_t rule_ = RULE_BY_ENDING;
    std::int8_t stemChange_ = STEM_CHANGE_NONE;

  private:
    void applyStemChange();
    void applySecondPresent();
    int chooseRoutine() const;
    const std::string& rootFor(std::int8_t tense, std::int8_t subject, std::int32_t variant) const;
    void writeConjugated(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                         std::string_view root, tFormBuffer& out) const;
    void writePresentSubjunctive(std::int8_t subject, std::string_view root,
                                 tFormBuffer& out) const;
    void writeImperfectSubjunctive(std::int8_t subject, std::int32_t subjunctiveVariant,
                                   tFormBuffer& out) const;
    void writeCompoundForm(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                           tFormBuffer& out) const;
    void writeAffirmativeCommand(std::int8_t subject, std::int32_t variant, tFormBuffer& out) const;

    // Helpers shared by the routines.
    std::string_view ending(std::int8_t tense, std::int8_t subject,
                            std::int32_t subjunctiveVariant) const;
    std::string_view cutDefaultRoot(std::size_t letters, const char* conditionText) const;

    // The routine table: one entry per ROUTINE_ value.
    static const Routine irregularRoutineTable[ROUTINE_COUNT];

    // The irregular model verbs.
    tFormParts irregularAndar(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularAsir(std::int8_t tense, std::int8_t subject,
                             std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularCaber(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularCaer(std::int8_t tense, std::int8_t subject,
                             std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularDar(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                            std::string_view root) const;
    tFormParts irregularDecir(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularEstar(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularHaber(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularHacer(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularIr(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                           std::string_view root) const;
    tFormParts irregularOir(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                            std::string_view root) const;
    tFormParts irregularPoder(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularPoner(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularQuerer(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularReir(std::int8_t tense, std::int8_t subject,
                             std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularSaber(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularSalir(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularSer(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                            std::string_view root) const;
    tFormParts irregularTener(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularTraer(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularVenir(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts irregularVer(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                            std::string_view root) const;

    // The spelling families. The ones that only respell the end of the root
    // are one routine, read from a table by the routine's ROUTINE_ value.
    template <int routine>
    tFormParts spellingRootEnd(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts spellingDucir(std::int8_t tense, std::int8_t subject,
                             std::int32_t subjunctiveVariant, std::string_view root) const;
    tFormParts spellingEer(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                           std::string_view root) const;
    tFormParts spellingAir(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                           std::string_view root) const;
    tFormParts spellingIar(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                           std::string_view root) const;
    tFormParts spellingUar(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                           std::string_view root) const;
    tFormParts spellingLlir(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                            std::string_view root) const;
    tFormParts spellingUir(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                           std::string_view root) const;
};
