#pragma once
// The lexicon: the stem change and rule of every verb of the Spanish
// dictionary the program ships with (data/lexicon.tsv). Texts are
// Windows-1252 like every engine text; the data file itself is UTF-8.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct tLexiconSetting {
    std::int8_t stemChange = 0; // STEM_CHANGE_ value
    std::int8_t rule = 0;       // RULE_ value
};

inline bool operator==(const tLexiconSetting& a, const tLexiconSetting& b) {
    return a.stemChange == b.stemChange && a.rule == b.rule;
}

struct tLexiconEntry {
    std::string infinitive; // lower case, without "se"
    tLexiconSetting setting;
};

class tLexicon {
  public:
    // Reads the lines "infinitive<TAB>stem<TAB>rule" of UTF-8 text; lines that
    // are empty or start with # are skipped, malformed ones listed in faults().
    explicit tLexicon(std::string_view utf8Text);

    // The lexicon bundled with the program, read on the first call.
    static const tLexicon& bundled();

    // The setting of an infinitive; a reflexive one ("dormirse") has the
    // setting of its base verb. Exact lower-case text, accents count.
    std::optional<tLexiconSetting> find(const std::string& infinitive) const;

    // The infinitives starting with prefix, in byte order, at most limit of them.
    std::vector<std::string> completions(const std::string& prefix, std::size_t limit) const;

    // Sorted by infinitive, byte order.
    const std::vector<tLexiconEntry>& entries() const { return entries_; }
    const std::vector<std::string>& faults() const { return faults_; }

  private:
    std::vector<tLexiconEntry> entries_;
    std::vector<std::string> faults_;
};

// The names the data file uses (UTF-8): "-", "o>ue", .. "u>ú"; "ending",
// "regular", or the model verb "andar" .. "ver".
std::string lexiconStemName(std::int8_t stemChange);
std::string lexiconRuleName(std::int8_t rule);
bool parseLexiconStem(std::string_view text, std::int8_t& stemChange);
bool parseLexiconRule(std::string_view text, std::int8_t& rule);

// The bundled data file's text, compiled into the engine (LexiconData.cpp
// is made at build time from data/lexicon.tsv).
extern const char* const bundledLexiconText;
extern const std::size_t bundledLexiconSize;
