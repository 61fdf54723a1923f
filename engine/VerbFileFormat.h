#pragma once
// The record layout shared by the data file's reader and writer (inside the
// engine only): line k of every record, how it is read and how it is written.

#include <string>

#include "VerbRecord.h"

namespace verbfile {

constexpr int recordLineCount = 11;

struct tRecordLine {
    void (*read)(const std::string& line, tVerbContainer& verb);
    std::string (*write)(const tVerbContainer& verb);
};

extern const tRecordLine recordLines[recordLineCount];

} // namespace verbfile
