/*
 * Judges a typed answer against several accepted texts and marks where the closest one differs.
 * checkAnswer normalises both sides, has compare grade each pair, and keeps the best candidate.
 * For an answer that is not exactly right, the edit table is then walked back and its marks are
 * carried through the source positions onto the accepted text as it was written.
 */
#include "practice/AnswerCheck.h"

#include <algorithm>
#include <cstdint>

#include "conjugation/AccentedLetters.h"
#include "conjugation/InfinitiveText.h"
#include "lexicon/search/FormSearch.h"

namespace {

// An answer as compared: lower case, words joined by single spaces, the
// forgiven parts left out; source[i] is where text[i] stands in the
// original, for marking it.
struct tNormalised {
    std::string text;
    // Has one entry for each byte of text, so the two must grow together.
    std::vector<std::size_t> source;
};

struct tWordSpan {
    std::size_t begin;
    std::size_t end;
};

bool separatesWords(char c) { // blanks, and the marks of a command
    return c == ' ' || c == '\t' || c == '\xA0' || c == '\xA1' || c == '!';
}

std::vector<tWordSpan> wordsOf(const std::string& text) {
    std::vector<tWordSpan> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && separatesWords(text[i]))
            ++i;
        const std::size_t begin = i;
        while (i < text.size() && !separatesWords(text[i]))
            ++i;
        if (i > begin)
            words.push_back({begin, i});
    }
    return words;
}

bool isSubjectPronoun(std::string_view lowered) { // folded: "tu" stands for "tú"
    static const char* const pronouns[] = {
        "yo",       "tu",       "vos",      "el",    "ella",  "usted",   "nosotros",
        "nosotras", "vosotros", "vosotras", "ellos", "ellas", "ustedes",
    };
    const std::string folded = searchFolded(lowered);
    return std::any_of(std::begin(pronouns), std::end(pronouns),
                       [&](const char* p) { return folded == p; });
}

// Positions found in the lowered copy are recorded as positions in the original, which holds only
// while lowering keeps one byte for each byte. "yo he hablado" becomes "he hablado", with
// source[0] = 3.
tNormalised normalise(std::string_view original) {
    const std::string lowered = lowerCaseSpanish(std::string(original));
    const std::vector<tWordSpan> words = wordsOf(lowered);
    std::size_t first = 0;
    const auto wordText = [&](const tWordSpan& w) {
        return std::string_view(lowered).substr(w.begin, w.end - w.begin);
    };
    if (words.size() > 1 && isSubjectPronoun(wordText(words[0])))
        first = 1; // a pronoun alone is an answer of its own, and a wrong one
    tNormalised out;
    for (std::size_t w = first; w < words.size(); ++w) {
        if (w > first) {
            out.text += ' ';
            // The joining space stands for the first separator after the previous word, however
            // many there were.
            out.source.push_back(words[w - 1].end);
        }
        for (std::size_t i = words[w].begin; i < words[w].end; ++i) {
            out.text += lowered[i];
            out.source.push_back(i);
        }
    }
    return out;
}

// Lower-case text without accents or diaeresis; ñ stays, being a letter of
// its own and not an accent.
std::string accentFolded(const std::string& lowered) {
    std::string folded = searchFolded(lowered);
    for (std::size_t i = 0; i < lowered.size(); ++i)
        if (lowered[i] == N_TILDE[0])
            folded[i] = lowered[i];
    return folded;
}

// Levenshtein distances of every prefix pair, row by typed prefix.
class tEditTable {
  public:
    // Keeps references to both strings, so they must outlive the table.
    tEditTable(const std::string& typed, const std::string& expected)
        : typed_(typed), expected_(expected), columns_(expected.size() + 1),
          cells_((typed.size() + 1) * columns_) {
        for (std::size_t j = 0; j < columns_; ++j)
            at(0, j) = static_cast<std::uint32_t>(j);
        for (std::size_t i = 1; i <= typed.size(); ++i) {
            at(i, 0) = static_cast<std::uint32_t>(i);
            // Each cell needs its neighbours above, to the left and diagonally, hence row by row
            // from the left. A swap of neighbours has no step of its own here and costs 2.
            for (std::size_t j = 1; j < columns_; ++j)
                at(i, j) = std::min({at(i - 1, j - 1) + substitutionCost(i, j), at(i - 1, j) + 1,
                                     at(i, j - 1) + 1});
        }
    }

    std::uint32_t distance() const { return at(typed_.size(), expected_.size()); }

    // Walks one cheapest alignment back and marks the expected letters it
    // replaces or leaves out, and the one an extra typed letter stands before.
    std::vector<bool> differingExpected() const {
        // For "hablo" against "hablas" the walk starts at distance 2, marks s as replaced by o,
        // then marks a as left out, and goes through the equal letters "habl" without marking.
        std::vector<bool> marked(expected_.size(), false);
        std::size_t i = typed_.size();
        std::size_t j = expected_.size();
        while (i > 0 || j > 0) {
            // At least one of the three steps always accounts for the cell's value, and each
            // lowers i or j, so the walk ends at the corner.
            if (i > 0 && j > 0 && at(i, j) == at(i - 1, j - 1) + substitutionCost(i, j)) {
                if (substitutionCost(i, j) != 0)
                    marked[j - 1] = true;
                --i;
                --j;
            } else if (j > 0 && at(i, j) == at(i, j - 1) + 1) {
                marked[j - 1] = true;
                --j;
            } else {
                // An extra letter at the end has no expected letter after it, so the last one is
                // marked: "hablao" for "habla" marks the final a. An empty expected text has
                // nothing to mark.
                if (!expected_.empty())
                    marked[std::min(j, expected_.size() - 1)] = true;
                --i;
            }
        }
        return marked;
    }

  private:
    std::uint32_t substitutionCost(std::size_t i, std::size_t j) const {
        return typed_[i - 1] == expected_[j - 1] ? 0 : 1;
    }
    std::uint32_t& at(std::size_t i, std::size_t j) { return cells_[i * columns_ + j]; }
    std::uint32_t at(std::size_t i, std::size_t j) const { return cells_[i * columns_ + j]; }

    const std::string& typed_;
    const std::string& expected_;
    // Must stay declared before cells_, whose size is computed from it during construction.
    std::size_t columns_;
    std::vector<std::uint32_t> cells_;
};

// How well typed answers one accepted text; the smaller, the closer.
struct tCandidate {
    tVerdict verdict = tVerdict::Wrong;
    std::uint32_t distance = 0;
    // The verdict decides first, so the values of tVerdict have to run from best to worst. The
    // distance separates only wrong answers, as compare leaves it 0 for the others.
    bool closerThan(const tCandidate& other) const {
        if (verdict != other.verdict)
            return verdict < other.verdict;
        return distance < other.distance;
    }
};

tCandidate compare(const std::string& typed, const std::string& expected) {
    tCandidate candidate;
    if (typed == expected)
        candidate.verdict = tVerdict::Right;
    else if (typed.size() == expected.size() && accentFolded(typed) == accentFolded(expected))
        candidate.verdict = tVerdict::AccentMiss;
    else
        candidate.distance = tEditTable(typed, expected).distance();
    return candidate;
}

std::vector<bool> marksOnOriginal(const tNormalised& typed, const tNormalised& expected,
                                  std::size_t originalSize) {
    std::vector<bool> marked(originalSize, false);
    const std::vector<bool> differing = tEditTable(typed.text, expected.text).differingExpected();
    // With "yo he hablado" accepted and "he hablada" typed, the difference at index 9 of the
    // normalised text marks byte 12 of the original. A pronoun that was left out stays unmarked.
    for (std::size_t i = 0; i < differing.size(); ++i)
        if (differing[i])
            marked[expected.source[i]] = true;
    return marked;
}

} // namespace

tAnswerCheck checkAnswer(std::string_view typed, const std::vector<std::string>& accepted,
                         tAccentMode mode) {
    tAnswerCheck result;
    const tNormalised typedText = normalise(typed);
    tCandidate best;
    for (std::size_t a = 0; a < accepted.size(); ++a) {
        const tCandidate candidate = compare(typedText.text, normalise(accepted[a]).text);
        // The first accepted text is taken unconditionally, because the initial best has distance
        // 0 and no wrong answer could beat it. After that only a strictly closer text replaces it,
        // so the earlier of two equals stays.
        if (result.answer == tAnswerCheck::NO_ANSWER || candidate.closerThan(best)) {
            best = candidate;
            result.answer = a;
        }
    }
    // Reached with no accepted texts at all; the result keeps its initial values.
    if (result.answer == tAnswerCheck::NO_ANSWER)
        return result;
    result.verdict = best.verdict;
    // The mode affects only this flag: an accent miss keeps its verdict and its marks even when it
    // counts as right.
    result.countsAsRight = best.verdict == tVerdict::Right ||
                           (best.verdict == tVerdict::AccentMiss && mode == tAccentMode::Lenient);
    const std::string& expected = accepted[result.answer];
    // Holds one flag for each byte of the accepted text as given, not of its normalised form.
    result.marked = best.verdict == tVerdict::Right
                        ? std::vector<bool>(expected.size(), false)
                        : marksOnOriginal(typedText, normalise(expected), expected.size());
    return result;
}
