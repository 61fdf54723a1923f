#include "lexicon/EnglishMeaning.h"

#include <cstddef>
#include <string>

#include "conjugation/Vocabulary.h"
#include "lexicon/EnglishInflection.h"

namespace {

constexpr std::int8_t PERSON_VOS = SUBJECT_COUNT; // as the practice cards count it

const char* const englishSubjects[SUBJECT_COUNT + 1] = {"I",       "you",  "he", "we",
                                                        "you all", "they", "you"};
const char* const englishReflexives[SUBJECT_COUNT + 1] = {
    "myself", "yourself", "himself", "ourselves", "yourselves", "themselves", "yourself"};
// The commands speak to "you": Ud. is one person, Uds. several.
const char* const commandReflexives[SUBJECT_COUNT + 1] = {
    "yourself", "yourself", "yourself", "ourselves", "yourselves", "yourselves", "yourself"};
const char* const englishPossessives[SUBJECT_COUNT + 1] = {"my",   "your",  "his", "our",
                                                           "your", "their", "your"};
const char* const commandPossessives[SUBJECT_COUNT + 1] = {"your", "your", "your", "our",
                                                           "your", "your", "your"};

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether text holds word at position at, standing alone (no letter on
// either side), compared without regard to the case of A-Z. An apostrophe
// in word also matches the typographic one (Windows-1252 0x92).
bool wordAt(const std::string& text, std::size_t at, const char* word) {
    if (at > 0 && isAsciiLetter(text[at - 1]))
        return false;
    std::size_t i = at;
    for (const char* w = word; *w != '\0'; ++w, ++i) {
        if (i >= text.size())
            return false;
        const char c = text[i];
        const bool same = *w == '\'' ? c == '\'' || c == '\x92'
                                     : (c == *w || (c >= 'A' && c <= 'Z' && c - 'A' + 'a' == *w));
        if (!same)
            return false;
    }
    return i == text.size() || !isAsciiLetter(text[i]);
}

bool containsWord(const std::string& text, const char* word) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (wordAt(text, i, word))
            return true;
    return false;
}

// text with every whole word from replaced by to.
std::string replaceWord(const std::string& text, const char* from, const char* to) {
    const std::size_t length = std::char_traits<char>::length(from);
    std::string result;
    std::size_t i = 0;
    while (i < text.size()) {
        if (wordAt(text, i, from)) {
            result += to;
            i += length;
        } else {
            result += text[i++];
        }
    }
    return result;
}

std::string trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return text.substr(begin, end - begin);
}

// The text after its first word, with the blank before it: " happy" of "is happy".
std::string afterFirstWord(const std::string& text) {
    const std::size_t blank = text.find(' ');
    return blank == std::string::npos ? std::string() : text.substr(blank);
}

bool startsWithBe(const std::string& infinitive) {
    const std::size_t length = infinitive.find(' ');
    const std::string first = infinitive.substr(0, length);
    return first.size() == 2 && (first[0] == 'b' || first[0] == 'B') &&
           (first[1] == 'e' || first[1] == 'E');
}

// The record's forms, trimmed; a form left empty is the one the engine's
// inflection gives, so a half-filled record still reads as English.
struct tMeaningForms {
    std::string infinitive;
    std::string present;
    std::string past;
    std::string pastParticiple;
    std::string presentParticiple;
    bool be = false;
};

tMeaningForms meaningForms(const tEnglishContainer& english) {
    tMeaningForms forms{trimmed(english.infinitive),        trimmed(english.presentTense),
                        trimmed(english.pastTense),         trimmed(english.pastParticiple),
                        trimmed(english.presentParticiple), false};
    forms.be = startsWithBe(forms.infinitive);
    if (!forms.infinitive.empty() &&
        (forms.present.empty() || forms.past.empty() || forms.pastParticiple.empty() ||
         forms.presentParticiple.empty())) {
        const tEnglishForms made = inflectEnglish(forms.infinitive);
        if (forms.present.empty())
            forms.present = made.presentTense;
        if (forms.past.empty())
            forms.past = made.pastTense;
        if (forms.pastParticiple.empty())
            forms.pastParticiple = made.pastParticiple;
        if (forms.presentParticiple.empty())
            forms.presentParticiple = made.presentParticiple;
    }
    return forms;
}

bool isThirdSingular(std::int8_t person) {
    return person == SUBJECT_EL;
}

const char* beInPresent(std::int8_t person) {
    if (person == SUBJECT_YO)
        return "am";
    return isThirdSingular(person) ? "is" : "are";
}

// "has" for he, the infinitive for the rest; "be" takes am / are / is.
std::string presentFor(const tMeaningForms& forms, std::int8_t person) {
    if (forms.be)
        return beInPresent(person) + afterFirstWord(forms.present);
    return isThirdSingular(person) ? forms.present : forms.infinitive;
}

// The stored past serves every person but "be", whose record keeps "were".
std::string pastFor(const tMeaningForms& forms, std::int8_t person) {
    if (!forms.be)
        return forms.past;
    const bool singular = person == SUBJECT_YO || isThirdSingular(person);
    return (singular ? "was" : "were") + afterFirstWord(forms.past);
}

// The verb phrase after the subject, without reflexive or clarifier.
std::string phraseFor(const tMeaningForms& forms, std::int8_t tense, std::int8_t person) {
    switch (tense) {
    case TENSE_PRESENT:
        return presentFor(forms, person);
    case TENSE_IMPERFECT:
        return "used to " + forms.infinitive;
    case TENSE_PRETERITE:
        return pastFor(forms, person);
    case TENSE_FUTURE:
        return "will " + forms.infinitive;
    case TENSE_CONDITIONAL:
        return "would " + forms.infinitive;
    case TENSE_PRESENT_SUBJUNCTIVE:
        return "may " + forms.infinitive;
    case TENSE_IMPERFECT_SUBJUNCTIVE:
        return "might " + forms.infinitive;
    case TENSE_PRESENT_PERFECT:
        return (isThirdSingular(person) ? "has " : "have ") + forms.pastParticiple;
    case TENSE_PLUPERFECT:
        return "had " + forms.pastParticiple;
    case TENSE_FUTURE_PERFECT:
        return "will have " + forms.pastParticiple;
    case TENSE_CONDITIONAL_PERFECT:
        return "would have " + forms.pastParticiple;
    case TENSE_PERFECT_SUBJUNCTIVE:
        return "may have " + forms.pastParticiple;
    case TENSE_PLUPERFECT_SUBJUNCTIVE:
        return "might have " + forms.pastParticiple;
    case TENSE_GERUND:
        return std::string(beInPresent(person)) + " " + forms.presentParticiple;
    case TENSE_PRESENT_PARTICIPLE:
        return forms.presentParticiple;
    case TENSE_PAST_PARTICIPLE:
        return forms.pastParticiple;
    default:
        return forms.infinitive;
    }
}

bool isCommand(std::int8_t tense) {
    return tense == TENSE_AFFIRMATIVE_COMMAND || tense == TENSE_NEGATIVE_COMMAND;
}

bool hasNoSubject(std::int8_t tense) {
    return isCommand(tense) || tense == TENSE_INFINITIVE || tense == TENSE_PRESENT_PARTICIPLE ||
           tense == TENSE_PAST_PARTICIPLE;
}

} // namespace

std::string englishMeaning(const tEnglishContainer& english, std::int8_t tense,
                           std::int8_t person) {
    if (person < 0 || person > PERSON_VOS || tense < 0 || tense >= TENSE_COUNT)
        return std::string();
    const tMeaningForms forms = meaningForms(english);
    if (forms.infinitive.empty())
        return std::string();

    std::string text;
    const bool letUs = isCommand(tense) && person == SUBJECT_NOSOTROS;
    if (tense == TENSE_AFFIRMATIVE_COMMAND) {
        text = (letUs ? "let's " : "") + forms.infinitive;
    } else if (tense == TENSE_NEGATIVE_COMMAND) {
        text = (letUs ? "let's not " : "don't ") + forms.infinitive;
    } else if (tense == TENSE_INFINITIVE) {
        text = "to " + forms.infinitive;
    } else {
        text = phraseFor(forms, tense, person);
    }
    // The dictionary's "one's" and "oneself" (comb one's hair, enjoy oneself)
    // are said by the person: I comb my hair, they enjoy themselves. Without
    // a person (to comb one's hair, combing one's hair) they stay.
    // A typed "oneself" is the reflexive already: the flag adds none.
    const bool command = isCommand(tense);
    const bool typedReflexive = containsWord(text, "oneself");
    if (command || !hasNoSubject(tense)) {
        text =
            replaceWord(text, "oneself", (command ? commandReflexives : englishReflexives)[person]);
        text =
            replaceWord(text, "one's", (command ? commandPossessives : englishPossessives)[person]);
    }
    if (!hasNoSubject(tense))
        text = englishSubjects[person] + (" " + text);

    if (english.reflexive && !typedReflexive) {
        text += ' ';
        text += command ? commandReflexives[person] : englishReflexives[person];
    }
    // "let's ..." is a suggestion; the other commands are said with force.
    if (command && !letUs)
        text += '!';
    const std::string clarifier = trimmed(english.clarifier);
    if (!clarifier.empty())
        text += " (" + clarifier + ")";
    return text;
}
