/*
 * Declares the class that turns an infinitive, a stem change and a rule into conjugated forms, and
 * the numbering that ties a verb to its special routine. Callers ask for a form through virtual
 * methods; private helpers deal with roots, endings and compound tenses, and a table of member
 * pointers holds the routines. tComplexSpanishVerb derives from the class, handles pronouns and
 * irregular participles itself and hands the remaining forms back to the base. The enum, the table
 * and routineIndex_ must agree on every position.
 */
#pragma once
// The engine's verb: an infinitive (without "se") analysed once into its
// ending type, its roots and at most one irregular or spelling routine.
// The object never changes after construction; every operation is pure.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Vocabulary.h"

// Positions in the routine table: the 22 model verbs, then the spelling
// families. Two positions name the same routine (spellingLlir).
enum : int {
    // Lies outside the table, so an index must be compared with it before it is used to look up a
    // routine.
    ROUTINE_NONE = -1,
    // The values after this one count up by themselves, so inserting a routine shifts all later
    // positions, and the table must shift with them.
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
    // Position 21, the last of the 22 model verbs.
    ROUTINE_CABER,
    // Position 22, where the spelling families begin. specialRuleCaption in the editor looks up
    // its caption by the index that routineIndexForEnding returns.
    ROUTINE_DUCIR,
    ROUTINE_GUAR,
    ROUTINE_GUIR,
    ROUTINE_QUIR,
    ROUTINE_LLIR,   // -llir, -ller
    ROUTINE_CER_ZO, // -cer/-cir after a consonant, "mecer", -cocer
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
    // Comes to 39 and sizes the routine table; it must stay last.
    ROUTINE_COUNT
};

// The spelling routine that the ending of an infinitive (lower case, without
// "se") calls for, or ROUTINE_NONE. The endings are tested in a fixed order,
// each only when the infinitive is long enough; the rule group of the
// editor describes its options with the same tests.
int routineIndexForEnding(const std::string& infinitive);

// The base of tComplexSpanishVerb, which overrides form and variantCount and calls these versions
// for whatever it doesn't handle itself.
class tSpanishVerb {
  public:
    // Expects the infinitive in lower case and without "se"; tComplexSpanishVerb converts it
    // before passing it on. STEM_CHANGE_NONE with RULE_REGULAR gives the regular reference that
    // the conjugation pages compare against.
    tSpanishVerb(const std::string& infinitive, std::int8_t stemChange, std::int8_t rule);
    virtual ~tSpanishVerb() = default;
    // Copying a tComplexSpanishVerb into a plain tSpanishVerb keeps just the base part: the
    // reflexive flag, the participle and the suffix are lost.
    tSpanishVerb(const tSpanishVerb&) = default;
    // Replaces all the fields together, so the roots, the rule and the routine index still belong
    // to one verb afterwards. Since the copy operations are declared, a move copies too.
    tSpanishVerb& operator=(const tSpanishVerb&) = default;

    // One conjugated form, without a pronoun before it.
    virtual std::string form(std::int8_t tense, std::int8_t subject,
                             std::int32_t subjunctiveVariant) const;
    // The lead-in put before a subjunctive form in a question.
    virtual std::string moodPrompt(std::int8_t tense) const;
    // The text put after a form in a question.
    virtual std::string hint(std::int8_t tense, std::int8_t subject, std::int32_t variant) const;
    // How many variants the forms of a tense have.
    virtual int variantCount(std::int8_t tense) const;

    // Takes the root from the caller instead of choosing it, and has the same parameter list as a
    // Routine.
    std::string conjugate(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                          const std::string& root) const;

    // Read-only views of the analysis.
    const std::string& infinitive() const { return infinitive_; }
    // Like the other string views, this refers to a member, so the text must be copied if it has
    // to outlive the verb.
    const std::string& defaultRoot() const { return defaultRoot_; }
    const std::string& stemChangedRoot() const { return stemChangedRoot_; }
    const std::string& preteriteRoot() const { return preteriteRoot_; }
    std::int8_t type() const { return type_; }
    std::int8_t rule() const { return rule_; }
    std::int8_t stemChange() const { return stemChange_; }
    // Index into the routine table, or -1 when the verb has no routine.
    int routineIndex() const { return routineIndex_; }

    using Routine = std::string (tSpanishVerb::*)(std::int8_t tense, std::int8_t subject,
                                                  std::int32_t subjunctiveVariant,
                                                  const std::string& root) const;

  protected:
    // Either ROUTINE_NONE or a position from 0 to 38 in the routine table.
    int routineIndex_ = -1;
    std::string defaultRoot_;
    std::string stemChangedRoot_;
    // Kept apart from stemChangedRoot_ because one Spanish verb can need both: dormir has duermo
    // but durmió.
    std::string preteriteRoot_;
    // tComplexSpanishVerb compares it exactly with "ir", looks up the participle with it and
    // attaches pronouns to it, so it must stay in lower case and without "se".
    std::string infinitive_;
    std::int8_t type_ = TYPE_AR;
    // RULE_REGULAR also switches off the irregular participle and "idos" in tComplexSpanishVerb.
    std::int8_t rule_ = RULE_BY_ENDING;
    std::int8_t stemChange_ = STEM_CHANGE_NONE;

  private:
    // The one private helper that isn't const, so it may change fields. It belongs to
    // construction; a later call would alter a verb that others treat as fixed.
    void applyStemChange();
    // Being const, it can't store its choice; it returns the index and leaves routineIndex_ to the
    // caller.
    int chooseRoutine() const;
    // Returns a reference, so the result has to be a string that outlives the call, such as one of
    // the root members, not a local.
    const std::string& rootFor(std::int8_t tense, std::int8_t subject) const;
    std::string presentSubjunctive(std::int8_t subject, const std::string& root) const;
    // The variant picks between the two sets of endings, hablara and hablase, which the pages show
    // as groups #1 and #2 with variants 0 and 1.
    std::string imperfectSubjunctive(std::int8_t subject, std::int32_t subjunctiveVariant) const;
    // For a reflexive verb the variant of TENSE_GERUND decides where the pronoun goes: 0 gives
    // estoy sentándome, 1 gives me estoy sentando, with the pronoun added by fullForm.
    std::string compoundForm(std::int8_t tense, std::int8_t subject,
                             std::int32_t subjunctiveVariant) const;
    // reflexiveCommand cuts the last letter of the nosotros and vosotros commands without looking
    // at it, so those must end in -s and -d: sentemos, sentad.
    std::string affirmativeCommand(std::int8_t subject) const;

    // Helpers shared by the routines.
    std::string ending(std::int8_t tense, std::int8_t subject,
                       std::int32_t subjunctiveVariant) const;
    // Returns a new string and, being const, leaves defaultRoot_ whole for the next form.
    std::string cutDefaultRoot(std::size_t letters, const char* conditionText) const;

    // The routine table: one entry per ROUTINE_ value.
    static const Routine irregularRoutineTable[ROUTINE_COUNT];

    // The irregular model verbs.
    std::string irregularAndar(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant, const std::string& root) const;
    // The routines share one signature because the table holds them as Routine pointers. A new one
    // needs a ROUTINE_ value and a table entry at the same position.
    std::string irregularAsir(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, const std::string& root) const;
    // These declarations don't follow the enum: caber stands third here but at position 21 there.
    // Take the table order from the enum.
    std::string irregularCaber(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string irregularCaer(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, const std::string& root) const;
    // detectModelRule gives RULE_LIKE_DAR to the whole word only, so ayudar and recordar, which
    // merely end in "dar", stay regular.
    std::string irregularDar(std::int8_t tense, std::int8_t subject,
                             std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string irregularDecir(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant, const std::string& root) const;
    // estarAuxiliary is built with RULE_LIKE_ESTAR, so a change to this model reaches the
    // progressive of other verbs too.
    std::string irregularEstar(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string irregularHaber(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant, const std::string& root) const;
    // RULE_LIKE_HACER also covers verbs in -facer, such as satisfacer, so the root need not end in
    // "hac".
    std::string irregularHacer(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant, const std::string& root) const;
    // Taking the ending off "ir" leaves nothing, so code for this model can't count on a last root
    // letter.
    std::string irregularIr(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                            const std::string& root) const;
    std::string irregularOir(std::int8_t tense, std::int8_t subject,
                             std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string irregularPoder(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string irregularPoner(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string irregularQuerer(std::int8_t tense, std::int8_t subject,
                                std::int32_t subjunctiveVariant, const std::string& root) const;
    // freír ends in "reír" and so gets this model's rule, while its participle frito comes from
    // the table in tComplexSpanishVerb.
    std::string irregularReir(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string irregularSaber(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant, const std::string& root) const;
    // RULE_LIKE_SALIR is also given to valer, so the verb may be of the -er type as well as -ir.
    std::string irregularSalir(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant, const std::string& root) const;
    // Matched as a whole word, which keeps coser and toser out.
    std::string irregularSer(std::int8_t tense, std::int8_t subject,
                             std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string irregularTener(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string irregularTraer(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string irregularVenir(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string irregularVer(std::int8_t tense, std::int8_t subject,
                             std::int32_t subjunctiveVariant, const std::string& root) const;

    // The spelling families.
    std::string spellingCar(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                            const std::string& root) const;
    std::string spellingGar(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                            const std::string& root) const;
    std::string spellingZar(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                            const std::string& root) const;
    std::string spellingGuar(std::int8_t tense, std::int8_t subject,
                             std::int32_t subjunctiveVariant, const std::string& root) const;
    // The ending alone doesn't separate this family from the next: vencer gives venzo, but conocer
    // gives conozco.
    std::string spellingCerZo(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string spellingCerZco(std::int8_t tense, std::int8_t subject,
                               std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string spellingGer(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                            const std::string& root) const;
    std::string spellingGuir(std::int8_t tense, std::int8_t subject,
                             std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string spellingQuir(std::int8_t tense, std::int8_t subject,
                             std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string spellingDucir(std::int8_t tense, std::int8_t subject,
                              std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string spellingEer(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                            const std::string& root) const;
    std::string spellingAir(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                            const std::string& root) const;
    std::string spellingIar(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                            const std::string& root) const;
    std::string spellingUar(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                            const std::string& root) const;
    // Fills two table positions, ROUTINE_LLIR and ROUTINE_NIR, so a change made for -llir also
    // reaches -ñir and -ñer.
    std::string spellingLlir(std::int8_t tense, std::int8_t subject,
                             std::int32_t subjunctiveVariant, const std::string& root) const;
    std::string spellingUir(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                            const std::string& root) const;
};
