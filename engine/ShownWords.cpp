#include "ShownWords.h"

#include "ComplexVerb.h"
#include "ConjugationPages.h"
#include "Vocabulary.h"

namespace {

bool isCommand(std::int8_t tense) {
    return tense == TENSE_AFFIRMATIVE_COMMAND || tense == TENSE_NEGATIVE_COMMAND;
}

void addWords(const std::string& text, std::set<std::string>& words) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start && text.compare(start, end - start, "/") != 0)
            words.insert(text.substr(start, end - start));
        start = end + 1;
    }
}

// The verb words of a page line, as a reader picks them out: without the
// subject, and a command without its "¡" "!" and "no "; a line with two
// forms ("yo irgo / yergo", "¡irgue! / ¡yergue!") gives both.
void addVerbWords(const std::string& line, bool command, std::set<std::string>& words) {
    if (!command) {
        addWords(line.substr(line.find(' ') + 1), words);
        return;
    }
    const std::string separator = " / ";
    for (std::size_t start = 0; start <= line.size();) {
        std::size_t end = line.find(separator, start);
        if (end == std::string::npos)
            end = line.size();
        const std::string text = line.substr(start + 1, end - start - 2);
        addWords(text.compare(0, 3, "no ") == 0 ? text.substr(3) : text, words);
        start = end + separator.size();
    }
}

} // namespace

std::set<std::string> shownWords(const std::string& infinitive, std::int8_t stemChange,
                                 std::int8_t rule) {
    std::set<std::string> words;
    // Built once for all groups; the reference only sets the bold marks.
    const tComplexSpanishVerb verb(infinitive, stemChange, rule, std::string());
    const tComplexSpanishVerb& reference = verb;
    tGroupLines lines;
    for (const tTenseGroupSpec& group : tenseGroups) {
        conjugationLines(verb, reference, group, lines);
        for (const tConjugationLine& line : lines)
            if (line.shown)
                addVerbWords(line.text, isCommand(group.tense), words);
    }
    return words;
}
