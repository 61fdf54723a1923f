#pragma once
// Finding a verb by what a reader meets: its infinitive, its English text,
// or any form the conjugation pages show (pronouns, "no" and the auxiliary
// verbs aside). Matching ignores case and accents and takes each word of
// the query as the start of a word of the verb; a word the query gives in
// full is an exact match, which ranks before the others.
//
// tFormIndex answers for many verbs at once and is built once, on any
// thread; matchVerb answers for one record without an index (records
// changed since the index was built).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conjugation/VerbRecord.h"

// Windows-1252 text as matching sees it: letters in lower case without
// accent or diaeresis (ñ as n, ç as c), other characters as they are.
std::string searchFolded(std::string_view text);

// Where a verb's form stands: a tense group of the pages (an index into
// tenseGroups) and a subject, or the participles, the infinitive and vos.
struct tFormPlace {
    static constexpr std::int8_t PAST_PARTICIPLE = -1; // group values beyond tenseGroups
    static constexpr std::int8_t GERUND = -2;
    static constexpr std::int8_t SUBJECT_VOS = 6; // subject value beyond SUBJECT_ELLOS
    std::int8_t group = 0;
    // SUBJECT_ value or SUBJECT_VOS; 0 for the participles, but for the
    // gerund of a reflexive verb the subject of its attached pronoun
    // (sentándote: SUBJECT_TU)
    std::int8_t subject = 0;
};

enum class tMatchKind : std::uint8_t { None, Prefix, Exact };
enum class tMatchPlace : std::uint8_t { Infinitive, English, Form };

struct tSearchMatch {
    tMatchKind kind = tMatchKind::None;
    tMatchPlace place = tMatchPlace::Infinitive;
    tFormPlace form; // read when place is Form
    explicit operator bool() const { return kind != tMatchKind::None; }
};

// A query as typed (Windows-1252). Its words are folded; pronouns, "no",
// "to" and the forms of the auxiliaries haber and estar are left out when
// the query has another word ("he hablado" looks for hablado), the
// pronouns first ("yo estoy" looks for estoy).
class tSearchQuery {
  public:
    explicit tSearchQuery(std::string_view typed);
    bool empty() const { return words_.empty(); }
    const std::vector<std::string>& words() const { return words_; }

  private:
    std::vector<std::string> words_;
};

// The match of one record, found from its texts and forms directly.
tSearchMatch matchVerb(const tSearchQuery& query, const tVerbContainer& record);
// The same on its infinitive and English texts alone, without conjugating
// it: what can be answered at once while the index is still being built.
tSearchMatch matchVerbTexts(const tSearchQuery& query, const tVerbContainer& record);

// Whether a line of the record's pages differs from the regular
// conjugation of its infinitive (a bold line); false for an invalid one.
bool hasIrregularForms(const tVerbContainer& record);

// The routine the record conjugates by (a ROUTINE_ value): its model
// verb's, or the spelling family its ending calls for; ROUTINE_NONE for a
// regular verb and for an invalid infinitive.
int conjugationRoutine(const tVerbContainer& record);

// The form a match found and where it stands, for a tooltip or a status
// line: "tuvieron \x97 Preterite, ellos", "tenido \x97 past participle",
// "tenés \x97 Present, vos" (Windows-1252). Empty unless match.place is Form.
std::string matchDescription(const tVerbContainer& record, const tSearchMatch& match);

// Every verb's searchable words, sorted, for answering a query while it is
// typed. Building reads and conjugates each verb once; afterwards the index
// is read-only and may be searched from any thread.
class tFormIndex {
  public:
    tFormIndex() = default;
    explicit tFormIndex(const std::vector<tVerbContainer>& verbs);

    std::size_t verbCount() const { return verbCount_; }
    // As hasIrregularForms for verbs[verb].
    bool hasIrregularForms(std::size_t verb) const;
    // As conjugationRoutine for verbs[verb].
    int routine(std::size_t verb) const;

    // matches[i] becomes the match of verbs[i] (resized to verbCount());
    // an empty query matches nothing.
    void search(const tSearchQuery& query, std::vector<tSearchMatch>& matches) const;

  private:
    struct tEntry { // a folded word, the verb it belongs to and where it stands
        std::uint64_t key;
        std::uint32_t tail;
        std::uint32_t ref;
    };
    // Whether a word of the verb and order of ref, longer than an entry
    // holds, starts with word; exact when one equals it.
    bool longWordStartsWith(std::uint32_t ref, std::string_view word, bool& exact) const;

    std::size_t verbCount_ = 0;
    std::vector<tEntry> entries_; // sorted by word
    std::vector<bool> irregular_;
    std::vector<std::int8_t> routines_;
    // The words longer than an entry holds, verb by verb: an order byte, the
    // folded word and a NUL each; verb v's are longWords_[longStart_[v] ..
    // longStart_[v + 1]).
    std::string longWords_;
    std::vector<std::size_t> longStart_;
};
