#pragma once
// The record layout shared by the data file's reader and writer (inside the
// engine only): line k of every record, how it is read and how it is written.

#include <cstddef>
#include <string>
#include <string_view>

#include "conjugation/VerbRecord.h"

namespace verbfile {

constexpr std::size_t recordLineCount = 11;

struct tRecordLine {
    void (*read)(const std::string& line, tVerbContainer& verb);
    std::string (*write)(const tVerbContainer& verb);
};

extern const tRecordLine recordLines[recordLineCount];

// The record lines that hold numbers (stem change, rule, reflexive, difficulty).
constexpr std::size_t numberLines[] = {1, 2, 9, 10};

// True when the line begins as a number line does (blanks, a sign, a digit).
bool beginsWithNumber(std::string_view line);

} // namespace verbfile
