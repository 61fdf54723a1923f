#pragma once
// The engine's verb: an infinitive (without "se") analysed once into its
// ending type, its roots and at most one irregular or spelling routine.
// The object never changes after construction; every operation is pure.

#include <cstdint>
#include <string>

#include "Vocabulary.h"

class tSpanishVerb {
public:
    tSpanishVerb(const std::string& infinitive, std::int8_t stemChange, std::int8_t rule);
    virtual ~tSpanishVerb() = default;
    tSpanishVerb(const tSpanishVerb&) = default;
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

    std::string conjugate(std::int8_t tense, std::int8_t subject, std::int32_t subjunctiveVariant,
                          const std::string& root) const;

    // Read-only views of the analysis.
    const std::string& infinitive() const { return infinitive_; }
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
    int routineIndex_ = -1;
    std::string defaultRoot_;
    std::string stemChangedRoot_;
    std::string preteriteRoot_;
    std::string infinitive_;
    std::int8_t type_ = TYPE_AR;
    std::int8_t rule_ = RULE_BY_ENDING;
    std::int8_t stemChange_ = STEM_CHANGE_NONE;

    // (the routines of the irregular models and spelling families follow)
};
