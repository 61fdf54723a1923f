#pragma once
// The verbs nearest a word that is no form of any: what a search that
// found nothing offers instead ("hablx": hablar). Nearness is the number
// of letters added, dropped, changed or swapped with their neighbour, case
// and accents aside, to a verb's infinitive or, where it is cheap enough to
// conjugate the verb, to one of its forms ("tuvireon": tener, by tuvieron).
// Texts are Windows-1252.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class tLexicon;

struct tNearVerb {
    std::string infinitive;
    std::string nearText; // the infinitive, or the form that was nearest
    int distance = 0;
};

// The distance of two folded texts, or limit + 1 when it is more than limit.
int boundedEditDistance(std::string_view a, std::string_view b, int limit);

class tNearestVerbs {
  public:
    // Keeps up to limit verbs; a word of n letters allows 1 change up to 4
    // letters, 2 up to 8, else 3, and always fewer changes than letters.
    tNearestVerbs(std::string_view typed, std::size_t limit);

    // By the infinitive alone: cheap enough for every verb of a database.
    void addInfinitive(const std::string& infinitive);
    // By the infinitive and its forms, for a verb whose forms may begin
    // like the word: one beginning with the word's letter, or following a
    // model verb (tuve, fui, pude begin otherwise); any other by the
    // infinitive alone.
    void addVerb(const std::string& infinitive, std::int8_t stemChange, std::int8_t rule);

    // Nearest first; equally near ones in the order added.
    const std::vector<tNearVerb>& nearest() const { return nearest_; }

  private:
    void consider(const std::string& infinitive, const std::string& text, int distance);
    int worstKept() const;

    std::string folded_;
    std::size_t limit_;
    int allowed_;
    std::vector<tNearVerb> nearest_;
    std::string foldedText_; // reused
};

// The lexicon's verbs nearest the word, each with its forms as above.
std::vector<tNearVerb> nearestLexiconVerbs(std::string_view typed, const tLexicon& lexicon,
                                           std::size_t limit);
