#pragma once
// Shared by the robustness tests (damaged files, long sessions): what a row
// of the verb list and the editor must show for a record, written out here
// from the column rules rather than taken from the window, the editor's
// normalisation, the order of the data file, and readable descriptions of
// records for failure messages.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "conjugation/VerbRecord.h"
#include "gui/common/TextCodec.h"
#include "gui/main/MainWindow.h"
#include "gui/main/VerbListModel.h"
#include "support/EditorTestSupport.h"
#include "verbfile/VerbFile.h"

namespace robustness {

// ---------------------------------------------------------------------------
// Texts

// Printable ASCII stays, everything else becomes \xNN; long texts are cut
// in the middle so that a 10,000-character field still fits a message.
inline std::string escaped(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127 && byte != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 15];
        }
    }
    if (out.size() > 120)
        out = out.substr(0, 50) + "...(" + std::to_string(text.size()) + " bytes)..." +
              out.substr(out.size() - 50);
    return out;
}

inline std::string describe(const tVerbContainer& verb) {
    return "{" + escaped(verb.spanish.infinitive) + " stem " +
           std::to_string(verb.spanish.stemChange) + " rule " + std::to_string(verb.spanish.rule) +
           " | " + escaped(verb.english.infinitive) + " / " + escaped(verb.english.presentTense) +
           " / " + escaped(verb.english.pastTense) + " / " + escaped(verb.english.pastParticiple) +
           " / " + escaped(verb.english.presentParticiple) + " (" +
           escaped(verb.english.clarifier) + ") refl " + (verb.english.reflexive ? "1" : "0") +
           " diff " + std::to_string(verb.difficulty) + "}";
}

// What every editor box does to its text before storing it: A-Z lowered,
// then characters with codes up to 32 trimmed from both ends.
inline std::string normalised(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

// ---------------------------------------------------------------------------
// The list's columns

inline bool endsInSe(const std::string& spanish) {
    return spanish.size() >= 2 && spanish.compare(spanish.size() - 2, 2, "se") == 0;
}

// Indexed by the stem-change kind; any other value shows nothing.
inline std::string stemColumn(std::int8_t stemChange) {
    static const char* const names[] = {"", "UE", "IE", "I", "YE", "HUE", "\xCD", "\xDA"};
    return stemChange >= 0 && stemChange < 8 ? names[stemChange] : "";
}

inline std::string expectedColumn(const tVerbContainer& verb, int column) {
    const std::string& spanish = verb.spanish.infinitive;
    switch (column) {
    case COLUMN_ENGLISH: {
        std::string text = verb.english.infinitive;
        if (verb.english.reflexive)
            text += " oneself";
        if (!verb.english.clarifier.empty())
            text += " (" + verb.english.clarifier + ")";
        return text;
    }
    case COLUMN_SPANISH:
        return endsInSe(spanish) ? spanish.substr(0, spanish.size() - 2) : spanish;
    case COLUMN_REF:
        return endsInSe(spanish) ? "se" : "";
    case COLUMN_STEM:
        return stemColumn(verb.spanish.stemChange);
    default:
        return std::to_string(verb.difficulty);
    }
}

// Empty when the row shows its record as the column rules say; otherwise
// what differs.
inline std::string rowMismatch(const TMain& window, int row) {
    const tVerbContainer* record = recordAt(window, row);
    if (record == nullptr)
        return "row " + std::to_string(row) + " has no record";
    const QAbstractItemModel& model = *verbModel(window);
    for (int column = 0; column < COLUMN_COUNT; ++column) {
        const QString shown = model.data(model.index(row, column), Qt::DisplayRole).toString();
        const std::string wanted = expectedColumn(*record, column);
        if (shown != fromCp1252(wanted))
            return "row " + std::to_string(row) + " column " + std::to_string(column) +
                   " shows \"" + escaped(toCp1252(shown)) + "\" for " + describe(*record);
    }
    return {};
}

// ---------------------------------------------------------------------------
// The editor

// Whether the box shows the field: as loaded, or as typed and then stored in
// normalised form. A field longer than the box holds (32,767 characters)
// shows as much of it as fits.
inline bool boxShows(const QLineEdit& box, const std::string& field) {
    const std::string text = toCp1252(box.text());
    if (field.size() > static_cast<std::size_t>(box.maxLength()))
        return text == field.substr(0, static_cast<std::size_t>(box.maxLength()));
    return text == field || normalised(text) == field;
}

// Empty when every control of the Spanish and English tabs shows the
// selected record; otherwise what differs.
inline std::string editorMismatch(const TMain& window) {
    const tVerbContainer* record = window.selectedRecord();
    if (record == nullptr)
        return {};
    struct tBox {
        const char* name;
        const QLineEdit* box;
        const std::string& field;
    };
    const tEnglishContainer& english = record->english;
    const tBox boxes[] = {
        {"edInfinitive", child<TSpanishEdit>(window, "edInfinitive"), record->spanish.infinitive},
        {"edEnglish1", englishBox(window, 0), english.infinitive},
        {"edEnglish2", englishBox(window, 1), english.presentTense},
        {"edEnglish3", englishBox(window, 2), english.pastTense},
        {"edEnglish4", englishBox(window, 3), english.pastParticiple},
        {"edEnglish5", englishBox(window, 4), english.presentParticiple},
        {"edClarifier", child<QLineEdit>(window, "edClarifier"), english.clarifier},
    };
    for (const tBox& box : boxes)
        if (!boxShows(*box.box, box.field))
            return std::string(box.name) + " shows \"" + escaped(toCp1252(box.box->text())) +
                   "\" for " + describe(*record);
    const bool knownDifficulty = record->difficulty >= 1 && record->difficulty <= 4;
    if (difficultyButtons(window)->checkedId() != (knownDifficulty ? record->difficulty - 1 : -1))
        return "rgDifficulty shows item " + std::to_string(difficultyButtons(window)->checkedId()) +
               " for " + describe(*record);
    const bool knownStem = record->spanish.stemChange >= 0 && record->spanish.stemChange < 8;
    if (stemChangeButtons(window)->checkedId() != (knownStem ? record->spanish.stemChange : -1))
        return "rgStemChange shows item " + std::to_string(stemChangeButtons(window)->checkedId()) +
               " for " + describe(*record);
    if (child<QCheckBox>(window, "cbReflexive")->isChecked() != english.reflexive)
        return "cbReflexive disagrees with " + describe(*record);
    return {};
}

// Empty when the Conjugation Rule group, showing options for a valid
// infinitive, has the record's rule checked.
inline std::string ruleMismatch(const TMain& window) {
    const tVerbContainer* record = window.selectedRecord();
    if (record == nullptr || child<QRadioButton>(window, "rbDisable")->isHidden())
        return {};
    // The model option checked without a model is a choice not yet made: it
    // stores nothing, so it may stand beside any stored rule.
    if (child<QRadioButton>(window, "rbIrregular")->isChecked() &&
        child<QComboBox>(window, "cbIrregularVerb")->currentIndex() < 0)
        return {};
    const int rule = record->spanish.rule;
    bool shown = false;
    if (rule == 1)
        shown = child<QRadioButton>(window, "rbDisable")->isChecked();
    else if (rule == 0) // the special rule
        shown = child<QRadioButton>(window, "rbEnable")->isChecked() &&
                !child<QRadioButton>(window, "rbEnable")->isHidden();
    else
        shown = child<QRadioButton>(window, "rbIrregular")->isChecked() &&
                child<QComboBox>(window, "cbIrregularVerb")->currentIndex() == rule - 2;
    return shown ? std::string()
                 : "the Conjugation Rule group does not show rule " + std::to_string(rule) +
                       " of " + describe(*record);
}

// ---------------------------------------------------------------------------
// The data file

// The file order: a-z count as A-Z, bytes compared unsigned, shorter first.
inline bool comesBeforeInFile(const tVerbContainer& a, const tVerbContainer& b) {
    const auto key = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : static_cast<int>(byte);
    };
    const std::string& x = a.spanish.infinitive;
    const std::string& y = b.spanish.infinitive;
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                        [&](char p, char q) { return key(p) < key(q); });
}

// The records as a save writes them: the list's order, sorted stably into
// file order.
inline std::vector<tVerbContainer> inFileOrder(std::vector<tVerbContainer> verbs) {
    std::stable_sort(verbs.begin(), verbs.end(), comesBeforeInFile);
    return verbs;
}

inline std::vector<tVerbContainer> readBack(const std::string& fileName = "lexidata.dat") {
    std::vector<tVerbContainer> verbs;
    if (!readVerbFile(fileName, verbs).succeeded())
        verbs.clear();
    return verbs;
}

// Empty when the two lists hold the same records in the same order.
inline std::string listDifference(const std::vector<tVerbContainer>& expected,
                                  const std::vector<tVerbContainer>& actual) {
    const std::size_t common = std::min(expected.size(), actual.size());
    for (std::size_t i = 0; i < common; ++i)
        if (expected[i] != actual[i])
            return "record " + std::to_string(i) + ": expected " + describe(expected[i]) +
                   ", found " + describe(actual[i]);
    if (expected.size() != actual.size())
        return std::to_string(expected.size()) + " records expected, " +
               std::to_string(actual.size()) + " found";
    return {};
}

} // namespace robustness
