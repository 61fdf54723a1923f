#pragma once
// The data file: eleven lines per record, Windows-1252, CR LF written,
// CR LF or LF read. See readVerbFile and writeVerbFile.

#include <string>
#include <vector>

#include "VerbRecord.h"

class tFileSystem; // the writer's seam onto the file system (FileSystem.h)

// What the reader noticed beyond the records themselves.
struct tReadReport {
    std::vector<std::string> warnings; // plain-language notes for the user (UTF-8 free text)
    int recordsLeftOut = 0;            // records with text whose infinitive is not valid
};

// Appends every valid record of the file to verbs. False only when the file
// cannot be opened; any file that opens, even an empty one, gives true.
bool readVerbFile(const std::string& fileName, std::vector<tVerbContainer>& verbs);
bool readVerbFile(const std::string& fileName, std::vector<tVerbContainer>& verbs,
                  tReadReport& report);
// The same reading applied to bytes already in memory.
void parseVerbFile(const std::string& bytes, std::vector<tVerbContainer>& verbs,
                   tReadReport* report = nullptr);

// Writes every valid record, in array order, to temp.dat beside fileName and
// renames it over fileName in one atomic step. True when fileName now holds
// the new contents; on false, fileName is exactly as it was and errorText
// says why in plain words.
bool writeVerbFile(const std::string& fileName, const std::vector<tVerbContainer>& verbs);
bool writeVerbFile(const std::string& fileName, const std::vector<tVerbContainer>& verbs,
                   std::string& errorText);
bool writeVerbFile(const std::string& fileName, const std::vector<tVerbContainer>& verbs,
                   std::string& errorText, tFileSystem& fileSystem);

// The exact bytes the writer produces for these records (invalid ones skipped).
std::string formatVerbFile(const std::vector<tVerbContainer>& verbs);

// File order: A-Z count as a-z's capitals, bytes compared unsigned, shorter first.
int compareFileText(const std::string& a, const std::string& b);
int compareInfinitives(const tVerbContainer& a, const tVerbContainer& b);
