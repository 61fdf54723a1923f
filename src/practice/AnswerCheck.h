#pragma once
// Checking a typed answer against the right forms of one question, for the
// practice mode. Texts are Windows-1252, one byte per letter, so a mark by
// byte is a mark by letter.
//
// Typed and right texts are compared after the same normalisation, which
// only ever forgives: blanks at the ends and repeated blanks, capitals
// (accented ones too), the "¡" and "!" of a command, and one subject pronoun
// before the form ("yo hablo" answers "hablo"). The pronoun is not checked
// against the question: the question shows the subject. Everything else
// counts: a reflexive pronoun, the "no" of a negative command, a pronoun
// attached to the verb, the space between words.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class tAccentMode : std::uint8_t {
    Strict,  // a missing or wrong accent or diaeresis makes the answer wrong
    Lenient, // it counts as right, shown as a near miss
};

enum class tVerdict : std::uint8_t {
    Right,
    AccentMiss, // right but for accents or diaeresis (á é í ó ú ü); ñ for n is Wrong
    Wrong,
};

struct tAnswerCheck {
    static constexpr std::size_t NO_ANSWER = static_cast<std::size_t>(-1);

    tVerdict verdict = tVerdict::Wrong;
    // Right, or AccentMiss in tAccentMode::Lenient: what the score counts.
    bool countsAsRight = false;
    // The index in accepted of the answer compared with: the one that
    // matched, or else the closest; NO_ANSWER when accepted is empty.
    std::size_t answer = NO_ANSWER;
    // By byte of accepted[answer] as given: true where the typed text
    // differs (a letter replaced or left out; a letter typed too many marks
    // the letter it stands before). Nothing is marked for Right; the
    // forgiven parts (marks, subject pronoun, case) are never marked.
    std::vector<bool> marked;
};

// typed as entered; accepted holds every right answer (both imperfect
// subjunctive variants, say), as fullForm or the pages' lines write them.
tAnswerCheck checkAnswer(std::string_view typed, const std::vector<std::string>& accepted,
                         tAccentMode mode);
