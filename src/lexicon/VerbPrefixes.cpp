/*
 * Proposes a stem change and rule for an infinitive by trying three sources in turn: the lexicon,
 * a known prefix before a lexicon verb, and the general rules. The first that answers decides, and
 * the result records which one it was.
 */
#include "lexicon/VerbPrefixes.h"

#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/ModelDetect.h"

const std::vector<std::string>& verbPrefixes() {
    // Each keeps its base's setting at least as often as the rules would
    // be right for the same verbs. Left out as they do not: in- (intentar,
    // inventar), inter- (interrogar) and pre- (presentar, pretender).
    static const std::vector<std::string> prefixes = {
        "a",   "ante", "auto",  "co",  "com",   "con",  "contra", "de",
        "des", "dis",  "em",    "en",  "entre", "ex",   "im",     "mal",
        "pro", "re",   "sobre", "sub", "super", "tras", "trans",
    };
    return prefixes;
}

std::optional<tPrefixSplit> prefixedLexiconVerb(const std::string& infinitive,
                                                const tLexicon& lexicon,
                                                const std::vector<std::string>& prefixes) {
    const std::string verb = withoutReflexiveSe(infinitive);
    std::optional<tPrefixSplit> best;
    for (const std::string& prefix : prefixes) {
        if (verb.size() <= prefix.size() || verb.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::string base = verb.substr(prefix.size());
        // "contrarrestar" less "contra" leaves "rrestar"; dropping one r gives "restar", the
        // spelling to look up.
        if (isVowel(prefix.back()) && base.compare(0, 2, "rr") == 0)
            base.erase(0, 1);
        // Only a strictly longer base replaces the best so far; on a tie the earlier prefix stays.
        // A base in "se" is refused because find would accept it through its base verb, and the
        // result must be without "se".
        if (base.size() < minimumBaseLength || (best && best->base.size() >= base.size()) ||
            !isValidInfinitive(base) || endsInReflexiveSe(base) || !lexicon.find(base))
            continue;
        best = tPrefixSplit{prefix, std::move(base)};
    }
    return best;
}

std::optional<tPrefixSplit> prefixedLexiconVerb(const std::string& infinitive,
                                                const tLexicon& lexicon) {
    return prefixedLexiconVerb(infinitive, lexicon, verbPrefixes());
}

tProposedSetting proposeSetting(const std::string& infinitive, const tLexicon& lexicon) {
    tProposedSetting proposal;
    const std::string lowered = lowerCaseSpanish(infinitive);
    if (const auto known = lexicon.find(lowered)) {
        proposal.setting = *known;
        proposal.origin = tSettingOrigin::Lexicon;
        return proposal;
    }
    if (isValidInfinitive(lowered))
        if (auto split = prefixedLexiconVerb(lowered, lexicon)) {
            // The split was accepted only after find succeeded in this same lexicon, so the
            // optional holds a value. Read the setting before split->base is moved away on the
            // lines below.
            proposal.setting = *lexicon.find(split->base);
            proposal.origin = tSettingOrigin::Prefix;
            proposal.base = std::move(split->base);
            return proposal;
        }
    // proposedRule takes a whole record, so one is made with just the infinitive. The stem change
    // and origin keep their defaults, none and Rules.
    tVerbContainer record;
    record.spanish.infinitive = lowered;
    proposal.setting.rule = static_cast<std::int8_t>(proposedRule(record));
    return proposal;
}

tProposedSetting proposeSetting(const std::string& infinitive) {
    return proposeSetting(infinitive, tLexicon::bundled());
}
