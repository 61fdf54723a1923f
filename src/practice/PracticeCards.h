#pragma once
// What the practice mode asks: a card is one verb x tense x person in one
// direction, and a question is a card made into texts and right answers.
// No Qt; texts are Windows-1252 like the records.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "conjugation/ConjugationPages.h"
#include "conjugation/Texts.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "practice/AnswerCheck.h"
#include "practice/Fsrs.h"

// Produce: given the person, the tense and the English meaning, type the
// Spanish form. Recognise: given a Spanish form, name its infinitive, tense
// and person.
enum class tPracticeDirection : std::uint8_t { Produce = 0, Recognise = 1 };

// The persons practised: the six subjects, then vos (only where the voseo
// option is on and vos has forms of its own: the present and the
// affirmative command).
constexpr std::int8_t PERSON_VOS = SUBJECT_COUNT;
constexpr int PERSON_COUNT = SUBJECT_COUNT + 1;
const char* personName(std::int8_t person); // "yo" .. "ellos", "vos" (Windows-1252)

// The tenses practised, one per tense group of the pages (the two imperfect
// subjunctive groups are one tense: either variant is right), in page order.
struct tPracticeTense {
    std::int8_t tense;
    tTextId caption; // "Present Subjunctive", "Imperfect Subjunctive"
    int page;        // index into conjugationPages
};
constexpr int PRACTICE_TENSE_COUNT = TENSE_GROUP_COUNT - 1;
extern const std::array<tPracticeTense, PRACTICE_TENSE_COUNT> practiceTenses;
const char* practiceTenseCaption(std::int8_t tense);      // "" for a tense not practised
const tPracticeTense* practiceTenseOf(std::int8_t tense); // nullptr for a tense not practised

// Whether a tense has a form for the person: the commands have none for yo;
// vos only in the tenses where it differs from tú, and only with voseo on.
bool personHasForm(std::int8_t tense, std::int8_t person, bool voseo);

struct tCardKey {
    std::string infinitive; // the record's Spanish infinitive, "se" kept
    std::int8_t tense = TENSE_PRESENT;
    std::int8_t person = SUBJECT_YO;
    tPracticeDirection direction = tPracticeDirection::Produce;
};
bool operator==(const tCardKey& a, const tCardKey& b);
bool operator<(const tCardKey& a, const tCardKey& b);
// For the hash maps of a session and of the memory progress book.
struct tCardKeyHash {
    std::size_t operator()(const tCardKey& key) const;
};

// A card as the progress file keeps it: its key, its schedule, and how
// often it was answered and answered right (both for the statistics).
struct tStoredCard {
    tCardKey key;
    tCardState state;
    int answered = 0;
    int right = 0;
};

struct tPracticeQuestion {
    tCardKey key;
    // Produce (filled for Recognise too, for the correction). The parts of
    // the question, in order: "(Es posible que...) ",
    // "ellos", the blank, "(tener)", the hint (" (ayer)", " Ud."), and the
    // English meaning "they may have"; text joins them:
    // "(Es posible que...) ellos ______ (tener) — they may have".
    std::string moodPrompt;
    std::string subject; // "ellos"; "(tú)" for a command
    std::string infinitive;
    std::string hint;
    std::string english;
    std::string text;
    // Every right answer, as fullForm writes it (both imperfect subjunctive
    // variants; the vos form for vos), by the spelling option.
    std::vector<std::string> accepted;

    // Recognise: the Spanish form shown, and every tense and person of the
    // practised tenses whose form it is (hable: present subjunctive yo and él).
    std::string shownForm;
    std::vector<std::pair<std::int8_t, std::int8_t>> readings;

    // For the correction: the whole tense, one line per person in the pages'
    // words ("yo tenga", "¡ten!"), but for the forms not in use (a weather
    // verb has only "él llueve"), and which of them holds the answer.
    std::string tenseCaption;
    std::vector<std::string> tenseLines;
    int answerLine = -1;
};

// The question for a card of record; options give the spelling and voseo.
// Returns false when the record's infinitive is not a valid infinitive, the
// person has no form in the tense, or the form is not in use (soleré, yo
// lluevo: DefectiveVerbs.h). A Recognise question's readings and the
// correction's lines leave such forms out too.
bool makeQuestion(const tVerbContainer& record, std::int8_t tense, std::int8_t person,
                  tPracticeDirection direction, const tConjugationOptions& options,
                  tPracticeQuestion& question);
