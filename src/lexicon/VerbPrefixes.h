#pragma once
// The setting proposed for an infinitive: the lexicon's own; for a verb the
// lexicon lacks that is a prefix and a lexicon verb (desaprobar, reinvertir,
// sobrecalentar), the stem change and rule of that verb (aprobar, invertir,
// calentar); else the rules' (no stem change and the rule proposedRule
// gives). The editor, the terminal tool and the window's search share it.
// Texts are Windows-1252.

#include <optional>
#include <string>
#include <vector>

#include "lexicon/Lexicon.h"

// The prefixes after which a lexicon verb keeps its conjugation, as
// measured over the lexicon itself (tools/PrefixMeasure.cpp).
const std::vector<std::string>& verbPrefixes();

// The shortest text a base verb may have: "ver" (prever), "oír" (desoír).
constexpr std::size_t minimumBaseLength = 4;

struct tPrefixSplit {
    std::string prefix; // "des"
    std::string base;   // "aprobar": a verb of the lexicon, without "se"
};

// The split of infinitive (lower case, with or without "se") into one of
// prefixes and a lexicon verb, the longest such verb when there are several
// (reconvertir: re + convertir, not recon + vertir). A prefix ending in a
// vowel doubles the r of its base (contrarrestar: contra + restar). The
// infinitive itself may be in the lexicon; the base is always shorter.
std::optional<tPrefixSplit> prefixedLexiconVerb(const std::string& infinitive,
                                                const tLexicon& lexicon,
                                                const std::vector<std::string>& prefixes);
std::optional<tPrefixSplit> prefixedLexiconVerb(const std::string& infinitive,
                                                const tLexicon& lexicon);

enum class tSettingOrigin {
    Lexicon, // the verb is in the lexicon
    Prefix,  // a prefix and a lexicon verb: that verb's setting
    Rules    // neither: no stem change and the proposed rule
};

struct tProposedSetting {
    tLexiconSetting setting;
    tSettingOrigin origin = tSettingOrigin::Rules;
    std::string base; // for Prefix, the lexicon verb followed ("aprobar")
};

// infinitive: any case, with or without "se"; a valid infinitive.
tProposedSetting proposeSetting(const std::string& infinitive, const tLexicon& lexicon);
tProposedSetting proposeSetting(const std::string& infinitive);
