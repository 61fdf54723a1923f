#pragma once
// The engine speaks Windows-1252; the tests are written in UTF-8. These
// helpers convert at the boundary so that expectations read as Spanish and
// failures print readably.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "conjugation/Codepage.h"

// A UTF-8 literal as the engine's Windows-1252 text.
inline std::string cp(const std::string& utf8) {
    std::string out;
    if (!utf8ToCp1252(utf8, out))
        throw std::invalid_argument("test text not representable in Windows-1252: " + utf8);
    return out;
}

// Engine text as UTF-8, for comparing with a literal.
inline std::string utf8(const std::string& cp1252) {
    return cp1252ToUtf8(cp1252);
}

// Names parameterised test rows after the label field of their case.
template <typename Case> std::string caseLabel(const testing::TestParamInfo<Case>& row) {
    return row.param.label;
}
