// The Spanish tab: the infinitive with its letter buttons, the difficulty
// and the stem change; and the loading of a selected record into every
// editor control.
#include "quelvo1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <iterator>
#include <string>

#include "Cp1252Validator.h"
#include "EditorText.h"
#include "SpanishEdit.h"

namespace {

struct tLetterButton {
    int left;
    int tag; // the letter's Windows-1252 code
    const char* hint;
};

const tLetterButton letterButtons[] = {
    {8, 225, "Ctrl+A"},  {26, 233, "Ctrl+E"}, {44, 237, "Ctrl+I"},        {62, 241, "Ctrl+N"},
    {80, 243, "Ctrl+O"}, {98, 250, "Ctrl+U"}, {116, 252, "Ctrl+Shift+U"},
};

// The stored difficulty is the item index + 1.
const char* const difficultyItems[] = {
    "1. Regular Verb (Spanish 1-2 verb)",
    "2. Easy (Spanish 3-4 verb)",
    "3. Medium (Spanish 5-6 verb)",
    "4. Hard (Spanish 7-8 verb)",
};

constexpr int difficultyCount = static_cast<int>(std::size(difficultyItems));

// Lays the items out in columns filled top to bottom, sharing the box's
// width and the height under its caption evenly, as a radio group does.
void arrangeRadioItems(QGroupBox& box, const QList<QAbstractButton*>& items, int columns) {
    const int count = static_cast<int>(items.size());
    const int perColumn = (count + columns - 1) / columns;
    const int captionHeight = QFontMetrics(box.font()).height();
    const int itemWidth = (box.width() - 10) / columns;
    const int usable = box.height() - captionHeight - 5;
    const int itemHeight = usable / perColumn;
    const int top = captionHeight + 1 + (usable % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        items[i]->setGeometry(8 + (i / perColumn) * itemWidth, top + (i % perColumn) * itemHeight,
                              itemWidth, itemHeight);
}

// A radio group titled caption at the given place, its items numbered from 0.
QGroupBox* makeRadioGroup(QWidget* parent, const char* name, const char* caption, QRect place,
                          const QStringList& items, int columns, QButtonGroup*& buttons) {
    auto* box = new QGroupBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    buttons = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], box);
        item->setObjectName(QStringLiteral("%1Item%2").arg(QLatin1String(name)).arg(i));
        buttons->addButton(item, i);
    }
    arrangeRadioItems(*box, buttons->buttons(), columns);
    return box;
}

// Checks the item with this index, or leaves the group with nothing checked
// when there is none (a value from a hand-edited file).
void checkRadioItem(QButtonGroup& buttons, int index) {
    if (QAbstractButton* item = buttons.button(index)) {
        item->setChecked(true);
        return;
    }
    buttons.setExclusive(false);
    for (QAbstractButton* item : buttons.buttons())
        item->setChecked(false);
    buttons.setExclusive(true);
}

bool isConjugationPage(const TMain& window, const QWidget* page) {
    for (const QWidget* candidate : {window.tsIndicative, window.tsPerfect, window.tsSubjunctive,
                                     window.tsCommand, window.tsProgressive})
        if (page == candidate)
            return true;
    return false;
}

} // namespace

void TMain::buildSpanishTab() {
    Label1 = new QLabel(QStringLiteral("Infinitive:"), tsSpanish);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(8, 8);
    Label1->adjustSize();

    edInfinitive = new TSpanishEdit(tsSpanish);
    edInfinitive->setObjectName(QStringLiteral("edInfinitive"));
    edInfinitive->setGeometry(8, 24, 169, 21);
    edInfinitive->setValidator(new TCp1252Validator(edInfinitive));
    connect(edInfinitive, &QLineEdit::textChanged, this, &TMain::edInfinitiveChange);

    for (std::size_t i = 0; i < speedButtons.size(); ++i) {
        const tLetterButton& letter = letterButtons[i];
        auto* button = new QToolButton(tsSpanish);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        button->setGeometry(letter.left, 48, 16, 16);
        button->setText(QString(QChar(letter.tag)));
        button->setToolTip(QString::fromLatin1(letter.hint));
        button->setProperty("Tag", letter.tag);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, &TMain::SpecialCharacterClick);
        speedButtons[i] = button;
    }

    QStringList difficulties;
    for (const char* item : difficultyItems)
        difficulties << QString::fromLatin1(item);
    rgDifficulty = makeRadioGroup(tsSpanish, "rgDifficulty", "Difficulty", QRect(8, 72, 377, 89),
                                  difficulties, 1, difficultyButtons);
    connect(difficultyButtons, &QButtonGroup::idClicked, this, &TMain::rgDifficultyClick);

    QStringList stemChanges;
    for (const tStemChangeKind& kind : stemChangeKinds)
        stemChanges << fromCp1252(kind.caption);
    rgStemChange = makeRadioGroup(tsSpanish, "rgStemChange", "Stem Change", QRect(8, 164, 377, 77),
                                  stemChanges, 3, stemChangeButtons);
    connect(stemChangeButtons, &QButtonGroup::idClicked, this, &TMain::rgStemChangeChange);

    buildRuleGroup();
}

void TMain::lvVerbsChange() {
    tVerbContainer* record = editableRecord(*this);
    if (record == nullptr)
        return;
    updating = true;
    setBoxText(*edInfinitive, record->spanish.infinitive);
    const bool knownDifficulty = record->difficulty >= 1 && record->difficulty <= difficultyCount;
    checkRadioItem(*difficultyButtons, knownDifficulty ? record->difficulty - 1 : -1);
    checkRadioItem(*stemChangeButtons, record->spanish.stemChange);
    const tEnglishContainer& english = record->english;
    setBoxText(*edEnglish[0], english.infinitive);
    setBoxText(*edEnglish[1], english.presentTense);
    setBoxText(*edEnglish[2], english.pastTense);
    setBoxText(*edEnglish[3], english.pastParticiple);
    setBoxText(*edEnglish[4], english.presentParticiple);
    cbReflexive->setChecked(english.reflexive);
    setBoxText(*edClarifier, english.clarifier);
    updating = false;

    updateConjugationRule(*record);
    updateExample(*record);
    if (isConjugationPage(*this, pcSetup->currentWidget()))
        updateConjugationPage();
}

void TMain::edInfinitiveChange() {
    tVerbContainer* record = editableRecord(*this);
    if (record == nullptr)
        return;
    const std::string text = normalisedBoxText(*edInfinitive);
    if (text == record->spanish.infinitive)
        return;
    updating = true;
    record->spanish.infinitive = text;
    updateRow(selectedRow());
    modified = true;
    updateConjugationRule(*record); // leaves updating cleared

    // Every new infinitive chooses its rule afresh: the irregular model it
    // follows, else the special rule of its ending when the group offers
    // one, else regular.
    updating = true;
    int rule = detectModelRule(*record);
    if (rule < RULE_LIKE_ANDAR) {
        cbIrregularVerb->setCurrentIndex(-1);
        if (!rbEnable->isHidden()) {
            rbEnable->setChecked(true);
        } else {
            rbDisable->setChecked(true);
            rule = RULE_REGULAR;
        }
    } else {
        cbIrregularVerb->setCurrentIndex(modelVerbIndex(rule));
        rbIrregular->setChecked(true);
    }
    if (rule != record->spanish.rule) {
        record->spanish.rule = static_cast<std::int8_t>(rule);
        modified = true;
    }
    updating = false;
}

void TMain::rgDifficultyClick() {
    tVerbContainer* record = editableRecord(*this);
    if (record == nullptr || difficultyButtons->checkedId() < 0)
        return;
    const int difficulty = difficultyButtons->checkedId() + 1;
    if (difficulty == record->difficulty)
        return;
    updating = true;
    record->difficulty = difficulty;
    updateRow(selectedRow());
    modified = true;
    updating = false;
}

// The conjugation pages and the rule group are recomputed when they are
// next shown, not here.
void TMain::rgStemChangeChange() {
    tVerbContainer* record = editableRecord(*this);
    if (record == nullptr || stemChangeButtons->checkedId() < 0)
        return;
    const int stemChange = stemChangeButtons->checkedId();
    if (stemChange == record->spanish.stemChange)
        return;
    updating = true;
    record->spanish.stemChange = static_cast<std::int8_t>(stemChange);
    updateRow(selectedRow());
    modified = true;
    updating = false;
}

// The letter goes where the box's caret or selection was, wherever the
// focus is; the box's change event then stores the new infinitive.
void TMain::SpecialCharacterClick() {
    const QObject* button = sender();
    if (button == nullptr)
        return;
    const char letter = static_cast<char>(button->property("Tag").toInt() & 0xFF);
    edInfinitive->insertAtLastCaret(fromCp1252(std::string(1, letter)));
}
