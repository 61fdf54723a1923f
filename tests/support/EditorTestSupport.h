#pragma once
// Small helpers of the editor tests: finding the editor's controls and
// reading what the window shows, in the record's Windows-1252 terms.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QToolButton>

#include <cstdint>
#include <string>
#include <vector>

#include "conjugation/ComplexVerb.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbRecord.h"
#include "lexicon/search/FormSearch.h"
#include "support/GuiTestSupport.h"

#include "gui/common/TextCodec.h"
#include "gui/main/MainWindow.h"
#include "gui/main/VerbListModel.h"

// Windows-1252 bytes written in a test as UTF-8 text ("ñandú").
inline std::string cp1252(const QString& text) {
    return toCp1252(text);
}

// What a column of the list shows for a row, as the user reads it.
inline QString columnText(const TMain& window, int row, int column) {
    return fromCp1252(verbModel(window)->rowTexts(row)[column]);
}

// The English tab's boxes edEnglish1 .. edEnglish5, by index from 0.
inline QLineEdit* englishBox(const TMain& window, int index) {
    const QByteArray name = "edEnglish" + QByteArray::number(index + 1);
    return child<QLineEdit>(window, name.constData());
}

// The letter buttons under the infinitive, SpeedButton1 .. SpeedButton7, by
// index from 0.
inline QToolButton* speedButton(const TMain& window, int index) {
    const QByteArray name = "SpeedButton" + QByteArray::number(index + 1);
    return child<QToolButton>(window, name.constData());
}

inline QButtonGroup* difficultyButtons(const TMain& window) {
    return child<QButtonGroup>(window, "rgDifficultyButtons");
}

inline QButtonGroup* stemChangeButtons(const TMain& window) {
    return child<QButtonGroup>(window, "rgStemChangeButtons");
}

// A tense group of a conjugation page: gb<Name> and its six line labels.
struct TTenseGroupView {
    const tTenseGroupSpec* definition = nullptr;
    QGroupBox* box = nullptr;
    QLabel* singularPlain = nullptr;  // la<Name>S1
    QLabel* singularBold = nullptr;   // la<Name>S2
    QLabel* singularUnused = nullptr; // la<Name>S3: forms not in use, grey
    QLabel* pluralPlain = nullptr;    // la<Name>P1
    QLabel* pluralBold = nullptr;     // la<Name>P2
    QLabel* pluralUnused = nullptr;   // la<Name>P3
};

// Every tense group of the five pages, in the engine's order.
inline std::vector<TTenseGroupView> tenseGroupViews(const TMain& window) {
    std::vector<TTenseGroupView> groups;
    for (const tTenseGroupSpec& entry : tenseGroups) {
        const QByteArray name(entry.name);
        TTenseGroupView group;
        group.definition = &entry;
        group.box = child<QGroupBox>(window, ("gb" + name).constData());
        group.singularPlain = child<QLabel>(*group.box, ("la" + name + "S1").constData());
        group.singularBold = child<QLabel>(*group.box, ("la" + name + "S2").constData());
        group.pluralPlain = child<QLabel>(*group.box, ("la" + name + "P1").constData());
        group.pluralBold = child<QLabel>(*group.box, ("la" + name + "P2").constData());
        group.singularUnused = child<QLabel>(*group.box, ("la" + name + "S3").constData());
        group.pluralUnused = child<QLabel>(*group.box, ("la" + name + "P3").constData());
        groups.push_back(group);
    }
    return groups;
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
