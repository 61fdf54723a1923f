#pragma once
// The pieces the search (FormSearch.cpp) and the form lookup
// (FormLookup.cpp) share, and that their tests hold against the conjugation
// pages themselves. Not part of the engine's public face (Spanlib.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conjugation/VerbRecord.h"
#include "lexicon/search/FormSearch.h"

class tComplexSpanishVerb;

// The byte searchFolded makes of each Windows-1252 byte.
extern const std::array<unsigned char, 256> searchFoldTable;
// Whether a byte belongs to a word (a letter or a digit); the others split
// a text into words.
extern const std::array<bool, 256> searchWordByteTable;

inline char searchFoldedLetter(char c) {
    return static_cast<char>(searchFoldTable[static_cast<unsigned char>(c)]);
}

inline bool isSearchWordByte(char c) {
    return searchWordByteTable[static_cast<unsigned char>(c)];
}

// Calls visit(word) for every word of text, in order.
template <typename Visit> void forEachWord(std::string_view text, Visit&& visit) {
    std::size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && !isSearchWordByte(text[start]))
            ++start;
        std::size_t end = start;
        while (end < text.size() && isSearchWordByte(text[end]))
            ++end;
        if (end > start)
            visit(text.substr(start, end - start));
        start = end;
    }
}

// Where a word of a verb first stands, as one number in page order: the
// infinitive, the English texts, then the lines of the pages group by group,
// each group yo, tú, vos, él, nosotros, vosotros, ellos (vos follows tú as
// on the pages). Below 128.
constexpr int ORDER_INFINITIVE = 0;
constexpr int ORDER_ENGLISH = 1;
constexpr int ORDER_FIRST_FORM = 2;
int formOrder(int group, int subject);   // subject: SUBJECT_ value or tFormPlace::SUBJECT_VOS
constexpr int FORM_ORDER_COUNT = 17 * 7; // TENSE_GROUP_COUNT groups of seven subjects
// The place of an order: a compound group's word is the past participle,
// the progressive's the gerund.
tSearchMatch matchOfOrder(int order, tMatchKind kind);

// The first twelve bytes of a word as two big-endian numbers, so that
// comparing the numbers compares the texts; missing bytes are filler.
constexpr std::size_t PACKED_BYTES = 12;
void packWord(std::string_view word, unsigned char filler, std::uint64_t& key, std::uint32_t& tail);

// A verb's searchable words, folded, each once at its first place. The
// buffers are kept from verb to verb.
class tVerbWords {
  public:
    struct tWord {
        std::uint64_t key;    // the first eight bytes, big-endian: see packWord
        std::uint32_t tail;   // the next four
        std::uint32_t offset; // into the collected text
        std::uint32_t length;
        std::uint8_t order;
    };

    // verb is the record's verb, or nullptr when its infinitive is invalid
    // (then the infinitive and English words only).
    void collect(const tVerbContainer& record, const tComplexSpanishVerb* verb);

    // In page order, each word at its first place.
    const std::vector<tWord>& words() const { return words_; }
    std::string_view word(const tWord& w) const {
        return std::string_view(text_).substr(w.offset, w.length);
    }

  private:
    void addWords(std::string_view text, int order);
    void addForms(const tComplexSpanishVerb& verb);
    bool isNew(const tWord& w);
    bool sameText(const tWord& a, const tWord& b) const;
    std::size_t freeSlot(const tWord& w) const;

    std::string text_;
    std::vector<tWord> words_;
    // The words seen, by a hash of their first bytes: positions in words_
    // plus one, 0 for a free slot. Words come in page order, so the first
    // of equal words is the one kept.
    std::vector<std::uint32_t> seen_;
};

// Whether some line of the pages differs from the regular reference (the
// bold lines of conjugationLines).
bool differsFromRegular(const tComplexSpanishVerb& verb, const tVerbContainer& record);

// How many leading letters of the verb's default root, folded, every form
// lookupForms gives begins with: the common beginning of its roots and
// irregular participle, less the last two letters of a root that a spelling
// routine may respell, and nothing for a model verb's routine.
std::size_t sharedBeginningLength(const tComplexSpanishVerb& verb);

// The forms findForm compares, in row order: tense, subject, variant.
struct tLookupForm {
    std::int8_t tense;
    std::int8_t subject; // SUBJECT_ value, tFormPlace::SUBJECT_VOS, 0 for a form of no person
    std::int8_t variant;
    std::string form;
};
// Fills forms. attachedOnly keeps the forms a reflexive verb writes with
// its pronoun attached (affirmative commands, infinitive, present
// participle): what the reflexive use of a lexicon verb adds to its forms.
void lookupForms(const tComplexSpanishVerb& verb, bool attachedOnly,
                 std::vector<tLookupForm>& forms);
