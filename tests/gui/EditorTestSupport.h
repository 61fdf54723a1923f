#pragma once
// Small helpers of the editor tests: finding the editor's controls and
// reading what the window shows, in the record's Windows-1252 terms.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QString>

#include <cstdint>
#include <string>

#include "TextCodec.h"
#include "VerbListModel.h"
#include "VerbRecord.h"
#include "quelvo1.h"

// Windows-1252 bytes written in a test as UTF-8 text ("ñandú").
inline std::string cp1252(const QString& text) {
    return toCp1252(text);
}

// What a column of the list shows for a row, as the user reads it.
inline QString columnText(const TMain& window, int row, int column) {
    return fromCp1252(window.verbModel->rowTexts(row)[column]);
}

// The checked item of a radio group, -1 when none is checked.
inline int checkedItem(const QButtonGroup* group) {
    return group->checkedId();
}

// Visible in its own right: set to be shown, whether or not its page is in
// front.
inline bool shown(const QWidget* widget) {
    return !widget->isHidden();
}

// A record with every English field filled, so that loading can be checked
// field by field.
inline tVerbContainer fullVerb(const QString& spanish, std::int8_t stemChange, std::int8_t rule,
                               std::int32_t difficulty, bool reflexive) {
    tVerbContainer verb;
    verb.spanish.infinitive = cp1252(spanish);
    verb.spanish.stemChange = stemChange;
    verb.spanish.rule = rule;
    verb.english.infinitive = "wash";
    verb.english.presentTense = "washes";
    verb.english.pastTense = "washed";
    verb.english.pastParticiple = "washed up";
    verb.english.presentParticiple = "washing";
    verb.english.clarifier = "clothes";
    verb.english.reflexive = reflexive;
    verb.difficulty = difficulty;
    return verb;
}
