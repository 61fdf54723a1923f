#pragma once
// Shared by the data-file tests: readable records in failure messages, lines
// joined into file bytes, and a scratch folder per test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "conjugation/VerbRecord.h"

inline void PrintTo(const tVerbContainer& verb, std::ostream* out) {
    *out << "{" << verb.spanish.infinitive << ", " << int(verb.spanish.stemChange) << ", "
         << int(verb.spanish.rule) << ", " << verb.english.infinitive << "|"
         << verb.english.presentTense << "|" << verb.english.pastTense << "|"
         << verb.english.pastParticiple << "|" << verb.english.presentParticiple << "|"
         << verb.english.clarifier << ", " << verb.english.reflexive << ", " << verb.difficulty
         << "}";
}

// The lines joined, each followed by the given line end.
inline std::string joinLines(const std::vector<std::string>& lines,
                             const std::string& end = "\r\n") {
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

// A fresh folder for one test, removed with everything in it afterwards.
class tScratchFolder {
  public:
    explicit tScratchFolder(const char* prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "cannot make a scratch folder from " << pattern;
        path_ = pattern;
    }
    ~tScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    tScratchFolder(const tScratchFolder&) = delete;
    tScratchFolder& operator=(const tScratchFolder&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};
