/*
 * Turns tab-separated UTF-8 lines into a sorted table of Windows-1252 infinitives, each with a
 * stem change and a rule, and answers lookups from it. The constructor splits, converts and checks
 * each line, notes rejected ones as faults, then sorts and drops repeats; the binary searches of
 * find and completions depend on that order. Parsing a name compares it with what the naming
 * functions return, so both directions share one spelling.
 */
#include "lexicon/Lexicon.h"

#include <algorithm>

#include "conjugation/Codepage.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/ModelVerbs.h"
#include "conjugation/StemChanges.h"
#include "conjugation/Vocabulary.h"

namespace {

// Must agree with the constructor's sort, or the binary searches miss entries. Bytes compare as
// unsigned, so accented letters come after z.
bool byInfinitive(const tLexiconEntry& entry, const std::string& infinitive) {
    return entry.infinitive < infinitive;
}

// Cuts the next field off the front of line. Without a tab the whole rest is the field and line
// becomes empty, so a further call gives an empty field.
std::string_view nextField(std::string_view& line) {
    const std::size_t tab = line.find('\t');
    const std::string_view field = line.substr(0, tab);
    line = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    return field;
}

} // namespace

std::string lexiconStemName(std::int8_t stemChange) {
    const tStemChangeKind* kind = stemChangeKind(stemChange);
    if (kind == nullptr)
        return "?";
    if (stemChange == STEM_CHANGE_NONE)
        return "-";
    // For example "o" + ">" + "ue". Converted last, because an accented vowel is one byte in
    // Windows-1252 but two in UTF-8.
    return cp1252ToUtf8(std::string(1, kind->toolName[0]) + ">" + kind->stressedVowels);
}

std::string lexiconRuleName(std::int8_t rule) {
    if (rule == RULE_BY_ENDING)
        return "ending";
    if (rule == RULE_REGULAR)
        return "regular";
    const tModelVerb* model = modelVerbOfRule(rule);
    return model != nullptr ? cp1252ToUtf8(model->name) : "?";
}

namespace {

// Made once: the names are compared for every line of the file.
const std::vector<std::string>& namesOf(std::string (*name)(std::int8_t), int count) {
    static std::vector<std::string> tables[2];
    // The count alone picks the table, so the two counts passed in must differ.
    std::vector<std::string>& table = tables[count == RULE_COUNT ? 1 : 0];
    if (table.empty())
        for (int value = 0; value < count; ++value)
            table.push_back(name(static_cast<std::int8_t>(value)));
    return table;
}

// The index of the matching name is the value itself; without a match, value is left untouched.
bool parseName(std::string_view text, const std::vector<std::string>& names, std::int8_t& value) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (text == names[i]) {
            value = static_cast<std::int8_t>(i);
            return true;
        }
    return false;
}

} // namespace

bool parseLexiconStem(std::string_view text, std::int8_t& stemChange) {
    static const std::vector<std::string>& names = namesOf(lexiconStemName, STEM_CHANGE_KIND_COUNT);
    return parseName(text, names, stemChange);
}

bool parseLexiconRule(std::string_view text, std::int8_t& rule) {
    static const std::vector<std::string>& names = namesOf(lexiconRuleName, RULE_COUNT);
    return parseName(text, names, rule);
}

tLexicon::tLexicon(std::string_view utf8Text) {
    std::size_t lineNumber = 0;
    while (!utf8Text.empty()) {
        // Skipped lines count too, so a fault gives the line's place in the whole text.
        ++lineNumber;
        const std::size_t end = utf8Text.find('\n');
        std::string_view line = utf8Text.substr(0, end);
        utf8Text = end == std::string_view::npos ? std::string_view() : utf8Text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::string_view infinitive = nextField(line);
        const std::string_view stem = nextField(line);
        const std::string_view rule = nextField(line);
        tLexiconEntry entry;
        // Text left after three fields means a surplus field. The conversion has to come before
        // the checks that read entry.infinitive, and || stops at the first failure.
        if (!line.empty() || !utf8ToCp1252(std::string(infinitive), entry.infinitive) ||
            !isValidInfinitive(entry.infinitive) ||
            lowerCaseSpanish(entry.infinitive) != entry.infinitive ||
            endsInReflexiveSe(entry.infinitive) ||
            !parseLexiconStem(stem, entry.setting.stemChange) ||
            !parseLexiconRule(rule, entry.setting.rule)) {
            faults_.push_back("line " + std::to_string(lineNumber));
            continue;
        }
        entries_.push_back(std::move(entry));
    }
    // The file is written sorted; sorting again costs little and keeps a
    // hand-edited file working.
    std::stable_sort(
        entries_.begin(), entries_.end(),
        [](const tLexiconEntry& a, const tLexiconEntry& b) { return a.infinitive < b.infinitive; });
    // The stable sort keeps equal infinitives in file order, so the first line wins. Each dropped
    // entry adds one fault: three equal lines give two.
    const auto repeated = std::unique(
        entries_.begin(), entries_.end(), [this](const tLexiconEntry& a, const tLexiconEntry& b) {
            if (a.infinitive != b.infinitive)
                return false;
            faults_.push_back("repeated " + cp1252ToUtf8(a.infinitive));
            return true;
        });
    entries_.erase(repeated, entries_.end());
}

// Parsed on first use, never at start-up; the static is thread-safe.
const tLexicon& tLexicon::bundled() {
    static const tLexicon lexicon(std::string_view(bundledLexiconText, bundledLexiconSize));
    return lexicon;
}

std::optional<tLexiconSetting> tLexicon::find(const std::string& infinitive) const {
    const auto lookUp = [this](const std::string& text) -> std::optional<tLexiconSetting> {
        const auto found = std::lower_bound(entries_.begin(), entries_.end(), text, byInfinitive);
        if (found != entries_.end() && found->infinitive == text)
            return found->setting;
        return std::nullopt;
    };
    if (const auto exact = lookUp(infinitive))
        return exact;
    // "se" alone, or a base that is no infinitive, is no reflexive verb.
    const std::string base = withoutReflexiveSe(infinitive);
    // An unchanged length means there was no "se" to remove, so a second search would only repeat
    // the first.
    if (base.size() == infinitive.size() || !isValidInfinitive(base))
        return std::nullopt;
    return lookUp(base);
}

// Infinitives sharing a prefix are neighbours in byte order, so the loop can stop at the first
// that differs. An empty prefix matches from the first entry on.
std::vector<std::string> tLexicon::completions(const std::string& prefix, std::size_t limit) const {
    std::vector<std::string> found;
    for (auto entry = std::lower_bound(entries_.begin(), entries_.end(), prefix, byInfinitive);
         entry != entries_.end() && found.size() < limit &&
         entry->infinitive.compare(0, prefix.size(), prefix) == 0;
         ++entry)
        found.push_back(entry->infinitive);
    return found;
}
