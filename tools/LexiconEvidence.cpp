/*
 * Weighs the possible conjugations of a Spanish verb against what a Hunspell dictionary accepts
 * and picks the best supported one. candidateSettings pairs model rules with stem changes,
 * weighSettings turns each pair into the words it shows and scores them through tDictionary, and
 * pickSetting chooses from the resulting tVerbEvidence. Candidate order carries through all three
 * steps, since a tie normally goes to the earlier candidate. Infinitives arrive in Windows-1252
 * for the conjugation code, while words are converted to UTF-8 before lookup. Separately,
 * readLexiconReview loads tab-separated review lines, and analyseWithApertium gets a second
 * reading of words from lt-proc.
 */
#include "tools/LexiconEvidence.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "conjugation/Codepage.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/ModelDetect.h"
#include "conjugation/ModelVerbs.h"
#include "conjugation/ShownWords.h"
#include "conjugation/Vocabulary.h"

namespace {

// Judges by spelling alone, on UTF-8 text: the last ending is an accented í, two bytes, followed
// by r. Each ending is also tried with the reflexive se, so both lavar and lavarse pass.
bool looksLikeInfinitive(const std::string& word) {
    for (const char* ending : {"ar", "er", "ir", "\xC3\xADr"})
        if (endsWith(word, ending) || endsWith(word, std::string(ending) + "se"))
            return true;
    return false;
}

} // namespace

tDictionary::tDictionary(const std::string& path)
    : hunspell_((path + ".aff").c_str(), (path + ".dic").c_str()) {}

// Answers are cached, refusals included, because the candidates of one verb share many words.
bool tDictionary::knows(const std::string& word) {
    const auto found = known_.find(word);
    if (found != known_.end())
        return found->second;
    return known_[word] = hunspell_.spell(word);
}

// The reference points into the cache, so it must not outlive the dictionary.
const std::vector<std::string>& tDictionary::stems(const std::string& word) {
    const auto found = stems_.find(word);
    if (found != stems_.end())
        return found->second;
    return stems_[word] = hunspell_.stem(word);
}

// Expects both arguments in UTF-8. A root equal to the verb, or to its reflexive, settles the
// matter wherever it stands in the list; another verb's root counts only when no root is this
// verb.
tWordSource tDictionary::source(const std::string& word, const std::string& infinitive) {
    if (!knows(word))
        return tWordSource::Missing;
    bool otherVerb = false;
    for (const std::string& root : stems(word)) {
        if (root == infinitive || root == infinitive + "se")
            return tWordSource::ThisVerb;
        // A word that is its own root is not held against it, even when it is spelled like an
        // infinitive.
        otherVerb |= root != word && looksLikeInfinitive(root);
    }
    // A root that is no verb (descompuesto: des- and compuesto) leaves the
    // word to itself, as does a word accepted without a root.
    return otherVerb ? tWordSource::OtherVerb : tWordSource::OwnEntry;
}

tLexiconSetting proposedSetting(const std::string& infinitive) {
    tVerbContainer record;
    record.spanish.infinitive = infinitive;
    return {STEM_CHANGE_NONE, static_cast<std::int8_t>(proposedRule(record))};
}

namespace {

// Cutting two bytes is right for an accented ending too, because í is a single byte in
// Windows-1252.
std::string stemOf(const std::string& infinitive) {
    return infinitive.substr(0, infinitive.size() - 2);
}

// The engine changes the vowel nearest the end of the root (never its last
// letter), so only the kinds that can stand for that vowel are tried: jugar
// takes o>ue on its u, adquirir e>ie on its i, but ahusar is ahúso.
std::vector<std::int8_t> candidateStemChanges(const std::string& infinitive) {
    const std::string root = stemOf(infinitive);
    char vowel = 0;
    // The decrement in the condition runs before the body, so the first letter examined is the
    // last but one. For jugar the root is jug, i starts at 2 and the body first sees index 1, the
    // u. A root of fewer than two letters is not scanned at all.
    for (std::size_t i = root.size() < 2 ? 0 : root.size() - 1; i-- > 0;)
        if (std::string("aeiou").find(root[i]) != std::string::npos) {
            vowel = root[i];
            break;
        }
    const bool irVerb = endsWith(infinitive, "ir") || endsWith(infinitive, "\xEDr");
    // No change always comes first, so on equal scores it is preferred to a stem change under the
    // same rule. With the vowel a, or none found, it stays the only kind.
    std::vector<std::int8_t> kinds{STEM_CHANGE_NONE};
    switch (vowel) {
    case 'o':
        kinds.insert(kinds.end(), {STEM_CHANGE_O_UE, STEM_CHANGE_O_HUE});
        break;
    case 'e':
        kinds.push_back(STEM_CHANGE_E_IE);
        // The e>i change is offered to -ir verbs only: pedir gets four kinds, where an -er or -ar
        // verb with e gets three.
        if (irVerb)
            kinds.push_back(STEM_CHANGE_E_I);
        kinds.push_back(STEM_CHANGE_E_YE);
        break;
    case 'i':
        kinds.insert(kinds.end(), {STEM_CHANGE_I_ACCENT, STEM_CHANGE_E_IE});
        break;
    case 'u':
        kinds.insert(kinds.end(), {STEM_CHANGE_U_ACCENT, STEM_CHANGE_O_UE});
        break;
    default:
        break;
    }
    return kinds;
}

// The detected rule first, then the plain ones, then every model whose name
// ends like the infinitive (bendecir may follow decir or not).
std::vector<std::int8_t> candidateRules(const std::string& infinitive) {
    tVerbContainer record;
    record.spanish.infinitive = infinitive;
    std::vector<std::int8_t> rules{static_cast<std::int8_t>(detectModelRule(record))};
    // Keeps the first position of a rule that turns up again, so the detected rule stays in front
    // even when a matching model repeats it.
    const auto add = [&rules](std::int8_t rule) {
        if (std::find(rules.begin(), rules.end(), rule) == rules.end())
            rules.push_back(rule);
    };
    add(RULE_BY_ENDING);
    add(RULE_REGULAR);
    for (const tModelVerb& model : modelVerbs) {
        const std::string name = model.name;
        // The last three letters of the model's name are compared, and minimumLetters keeps a
        // model away from infinitives too short for it. A match only makes the rule a candidate;
        // the dictionary decides later.
        if (name.size() >= 3 && infinitive.size() >= model.minimumLetters &&
            endsWith(infinitive, name.substr(name.size() - 3)))
            add(model.rule);
    }
    return rules;
}

// Relies on the numeric order of the rule constants: everything from RULE_LIKE_ANDAR upwards
// counts as irregular, so a new rule must be placed on the proper side of it.
bool isIrregularChoice(const tLexiconSetting& setting) {
    return setting.stemChange != STEM_CHANGE_NONE || setting.rule >= RULE_LIKE_ANDAR;
}

} // namespace

// The proposed setting goes first and so wins ties in pickSetting. The rest is every rule with
// every stem change, minus repeats: four rules and the three kinds of jugar give at most twelve
// pairs besides the proposed one.
std::vector<tLexiconSetting> candidateSettings(const std::string& infinitive) {
    std::vector<tLexiconSetting> settings{proposedSetting(infinitive)};
    for (std::int8_t rule : candidateRules(infinitive))
        for (std::int8_t stem : candidateStemChanges(infinitive)) {
            const tLexiconSetting setting{stem, rule};
            if (std::find(settings.begin(), settings.end(), setting) == settings.end())
                settings.push_back(setting);
        }
    return settings;
}

std::optional<std::size_t> tVerbEvidence::find(const tLexiconSetting& setting) const {
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i].setting == setting)
            return i;
    // weighSettings keeps one candidate for settings that show the same words, so a setting
    // missing by value may still be represented by another. Its words are built and compared in
    // the same UTF-8 form.
    std::set<std::string> words;
    for (const std::string& word : shownWords(infinitive, setting.stemChange, setting.rule))
        words.insert(cp1252ToUtf8(word));
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i].words == words)
            return i;
    return std::nullopt;
}

// sources holds just the words that some candidate lacks, so membership there is the test. With a
// single candidate sources is empty, and so is the result.
std::vector<std::string> tVerbEvidence::distinguishingWords(std::size_t i) const {
    std::vector<std::string> words;
    for (const std::string& word : candidates[i].words)
        if (sources.count(word))
            words.push_back(word);
    return words;
}

// The difference is one-sided: swapping i and j gives other words. std::set_difference needs
// sorted ranges, which the sets provide.
std::vector<std::string> tVerbEvidence::wordsNotIn(std::size_t i, std::size_t j) const {
    std::vector<std::string> words;
    std::set_difference(candidates[i].words.begin(), candidates[i].words.end(),
                        candidates[j].words.begin(), candidates[j].words.end(),
                        std::back_inserter(words));
    return words;
}

// Equal scores leave the lower index in place. The result is empty when i is the only candidate.
std::optional<std::size_t> tVerbEvidence::runnerUp(std::size_t i) const {
    std::optional<std::size_t> best;
    for (std::size_t j = 0; j < candidates.size(); ++j)
        if (j != i && (!best || candidates[j].score > candidates[*best].score))
            best = j;
    return best;
}

bool tVerbEvidence::bothDerived(std::size_t i, std::size_t j) const {
    const auto derived = [this](std::size_t a, std::size_t b) {
        // The lookup with at() cannot miss for evidence built by weighSettings: a word that b
        // lacks is by definition one that some candidate lacks, so it has a source. If a has no
        // words of its own, this direction holds trivially.
        for (const std::string& word : wordsNotIn(a, b))
            if (sources.at(word) != tWordSource::ThisVerb)
                return false;
        return true;
    };
    return derived(i, j) && derived(j, i);
}

tVerbEvidence weighSettings(tDictionary& dictionary, const std::string& infinitive,
                            const std::vector<tLexiconSetting>& settings) {
    tVerbEvidence evidence;
    evidence.infinitive = infinitive;
    for (const tLexiconSetting& setting : settings) {
        tCandidate candidate{setting, {}, 0};
        for (const std::string& word : shownWords(infinitive, setting.stemChange, setting.rule))
            candidate.words.insert(cp1252ToUtf8(word));
        // Settings with identical words cannot be told apart by a dictionary, and keeping both
        // would create false ties. The earlier one stays.
        const bool repeated = std::any_of(
            evidence.candidates.begin(), evidence.candidates.end(),
            [&candidate](const tCandidate& known) { return known.words == candidate.words; });
        if (!repeated)
            evidence.candidates.push_back(std::move(candidate));
    }
    // With nothing to compare, the dictionary is not asked; sources stays empty and the score
    // stays 0.
    if (evidence.candidates.size() < 2)
        return evidence;
    // Only the words some candidate lacks tell the candidates apart.
    std::map<std::string, std::size_t> shownBy;
    for (const tCandidate& candidate : evidence.candidates)
        for (const std::string& word : candidate.words)
            ++shownBy[word];
    const std::string verb = cp1252ToUtf8(infinitive);
    for (const auto& [word, count] : shownBy)
        if (count < evidence.candidates.size())
            evidence.sources[word] = dictionary.source(word, verb);
    for (tCandidate& candidate : evidence.candidates)
        for (const std::string& word : candidate.words) {
            const auto source = evidence.sources.find(word);
            if (source == evidence.sources.end())
                continue;
            // A word found under this verb or as its own entry adds one and a missing word takes
            // one away. A word belonging to another verb leaves the score alone, since it speaks
            // neither for nor against. Three accepted, one missing and one of another verb make 2.
            if (source->second == tWordSource::ThisVerb || source->second == tWordSource::OwnEntry)
                ++candidate.score;
            else if (source->second == tWordSource::Missing)
                --candidate.score;
        }
    return evidence;
}

tPick pickSetting(const tVerbEvidence& evidence) {
    tPick pick;
    const auto& candidates = evidence.candidates;
    // The strict comparison keeps the earliest of the best: scores 3, 5, 5 choose index 1, and the
    // next loop then sets the tie because of index 2.
    for (std::size_t i = 1; i < candidates.size(); ++i)
        if (candidates[i].score > candidates[pick.chosen].score)
            pick.chosen = i;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        pick.tie |= i != pick.chosen && candidates[i].score == candidates[pick.chosen].score;
    if (!pick.tie || isIrregularChoice(candidates[pick.chosen].setting))
        return pick;
    // A plain choice tied with an irregular one, where the dictionary derives the differing words
    // of both from this verb, means both conjugations are attested. The irregular one is then
    // chosen and the plain one kept in pick.plain. Without such a partner the plain choice stands,
    // with tie still set.
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i].score == candidates[pick.chosen].score &&
            isIrregularChoice(candidates[i].setting) && evidence.bothDerived(pick.chosen, i)) {
            pick.plain = pick.chosen;
            pick.chosen = i;
            pick.twoEntries = true;
            break;
        }
    return pick;
}

tLexiconReview readLexiconReview(const std::string& path) {
    tLexiconReview review;
    std::ifstream file(path);
    std::string line;
    // Comments and blank lines are counted too, so the number in a fault matches the line in the
    // file.
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        // getline yields no field after a final tab, so a line with an empty last column has five
        // fields and is a fault. The first three fields may be empty.
        if (fields.size() != 6 || fields[3].empty() || fields[4].empty() || fields[5].empty()) {
            review.faults.push_back("line " + std::to_string(number) + ": " + line);
            continue;
        }
        // A dash stands for a deliberately empty fourth field, which keeps it distinct from one
        // left out.
        const tLexiconReviewLine reviewed{fields[1], fields[2], fields[3] == "-" ? "" : fields[3],
                                          fields[4], fields[5]};
        // emplace does not overwrite, so the first line for a verb is kept and the later one is
        // only reported.
        if (!review.verbs.emplace(fields[0], reviewed).second)
            review.faults.push_back("line " + std::to_string(number) + " repeats " + fields[0]);
    }
    return review;
}

const char* const apertiumSpanishAnalyser =
    "/usr/share/apertium/apertium-eng-spa/spa-eng.automorf.bin";

bool tApertiumAnalyses::knowsVerb(const std::string& infinitive) const {
    const auto found = verbLemmas.find(infinitive);
    return found != verbLemmas.end() &&
           (found->second.count(infinitive) || found->second.count(infinitive + "se"));
}

// Counts the words that have this verb, or its reflexive, among their verb lemmas. A word listed
// twice counts twice.
std::size_t tApertiumAnalyses::formsOf(const std::string& infinitive,
                                       const std::vector<std::string>& words) const {
    std::size_t count = 0;
    for (const std::string& word : words) {
        const auto found = verbLemmas.find(word);
        if (found != verbLemmas.end() &&
            (found->second.count(infinitive) || found->second.count(infinitive + "se")))
            ++count;
    }
    return count;
}

// Needs strictly more runner-up forms: 3 against 2 is true, 2 against 2 is false. An infinitive
// the analyser does not know gives false, as its forms would then prove nothing.
bool tApertiumAnalyses::readsRunnerUp(const std::string& infinitive,
                                      const std::vector<std::string>& ownWords,
                                      const std::vector<std::string>& runnerUpWords) const {
    return knowsVerb(infinitive) &&
           formsOf(infinitive, runnerUpWords) > formsOf(infinitive, ownWords);
}

namespace {

// One unit of lt-proc's output: ^surface/lemma<tag>...$ or ^surface/*surface$.
void readAnalysis(const std::string& unit, tApertiumAnalyses& analyses) {
    std::vector<std::string> parts;
    std::istringstream split(unit);
    for (std::string part; std::getline(split, part, '/');)
        parts.push_back(part);
    if (parts.empty())
        return;
    // The entry is made even when no verb reading follows, so an unknown word ends up with an
    // empty set. A surface form met again adds to its earlier lemmas.
    std::set<std::string>& lemmas = analyses.verbLemmas[parts[0]];
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::size_t tag = parts[i].find('<');
        // Looks at the first tag only and matches its beginning, so vblex and vbser both count as
        // verbs. From juego/juego<n>/jugar<vblex> only jugar is kept.
        if (tag != std::string::npos && parts[i].compare(tag, 3, "<vb") == 0)
            lemmas.insert(parts[i].substr(0, tag));
    }
}

} // namespace

std::optional<tApertiumAnalyses> analyseWithApertium(const std::set<std::string>& words,
                                                     std::string& error) {
    if (!std::ifstream(apertiumSpanishAnalyser)) {
        error = std::string("no Apertium Spanish analyser at ") + apertiumSpanishAnalyser +
                " (install apertium-eng-spa)";
        return std::nullopt;
    }
    char input[] = "/tmp/quelvora-apertium-XXXXXX";
    const int descriptor = mkstemp(input);
    if (descriptor < 0) {
        error = "cannot make a temporary file for lt-proc";
        return std::nullopt;
    }
    // mkstemp is used to reserve a unique name; the stream below opens the file again by that
    // name.
    close(descriptor);
    const std::string output = std::string(input) + ".out";
    {
        // The enclosing block closes the stream, so all words are on disk before lt-proc reads
        // them.
        std::ofstream file(input, std::ios::binary);
        for (const std::string& word : words)
            file << word << '\n';
    }
    const std::string command = std::string("lt-proc ") + apertiumSpanishAnalyser + " < " + input +
                                " > " + output + " 2>/dev/null";
    const int status = std::system(command.c_str());
    std::ifstream file(output, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    // Both files are removed before the status is examined, so a failed run leaves nothing behind
    // either.
    std::remove(input);
    std::remove(output.c_str());
    if (status != 0 || text.empty()) {
        error = "lt-proc did not run (install lttoolbox)";
        return std::nullopt;
    }
    tApertiumAnalyses analyses;
    for (std::size_t start = text.find('^'); start != std::string::npos;
         start = text.find('^', start)) {
        // Each unit lies between ^ and $, and both marks are cut off: with marks at 0 and 4, three
        // characters from index 1 are passed on. The next search resumes at the closing mark, and
        // an unclosed unit ends the reading.
        const std::size_t end = text.find('$', start);
        if (end == std::string::npos)
            break;
        readAnalysis(text.substr(start + 1, end - start - 1), analyses);
        start = end;
    }
    return analyses;
}
