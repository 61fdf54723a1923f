#include "conjugation/ShownWords.h"

#include "conjugation/ComplexVerb.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/Vocabulary.h"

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
        if (end > start)
            words.insert(text.substr(start, end - start));
        start = end + 1;
    }
}

// The verb part of a page line, as a reader picks it out. Only the first
// form of a line stands after the subject.
std::string verbPart(const std::string& line, bool command, bool afterSubject) {
    if (command) {
        std::string text = line.substr(1, line.size() - 2);
        return text.compare(0, 3, "no ") == 0 ? text.substr(3) : text;
    }
    return afterSubject ? line.substr(line.find(' ') + 1) : line;
}

// A line with a second present holds two forms after a slash: "yo irgo /
// yergo", "¡irgue! / ¡yergue!".
void addLineWords(const std::string& line, bool command, std::set<std::string>& words) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = line.find(" / ", start);
        const std::size_t end = slash == std::string::npos ? line.size() : slash;
        addWords(verbPart(line.substr(start, end - start), command, start == 0), words);
        if (slash == std::string::npos)
            return;
        start = slash + 3;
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
                addLineWords(line.text, isCommand(group.tense), words);
    }
    return words;
}
