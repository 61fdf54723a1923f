/*
 * Gives tests the lexidata.dat under QUELVORA_DATA_DIR in two forms, its raw bytes and the records
 * parsed from it.
 */
#include "support/BundledDatabase.h"

#include <fstream>
#include <iterator>

#include "verbfile/VerbCollection.h"
#include "verbfile/VerbFile.h"

std::string bundledDatabasePath() {
    return std::string(QUELVORA_DATA_DIR) + "/lexidata.dat";
}

std::string bundledDatabaseBytes() {
    std::ifstream file(bundledDatabasePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

const std::vector<tVerbContainer>& bundledVerbs() {
    // Filled on the first call and kept for the rest of the run, so later calls return the same
    // vector without parsing again.
    static const std::vector<tVerbContainer> verbs = [] {
        std::vector<tVerbContainer> read;
        if (!readVerbFile(bundledDatabasePath(), read).succeeded())
            read.clear(); // the tests over it then fail on an empty list
        return read;
    }();
    return verbs;
}

std::string englishColumnText(const tVerbContainer& verb) {
    return englishListText(verb.english);
}
