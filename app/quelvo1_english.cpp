// The English tab: five English forms, the reflexive flag, the clarifier,
// the Example box and Auto Fill.
#include "quelvo1.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "Cp1252Validator.h"
#include "EditorText.h"
#include "WindowFonts.h"

namespace {

// One of the six text boxes: where it stands, what labels it and which
// field it edits, and what shows that field besides the box.
struct tEnglishBox {
    // Becomes the box's Qt object name in makeEnglishBox; it is not shown to the user.
    const char* name;
    QRect place;
    const char* subject; // the label left of the box
    const char* caption; // the label under it; null for none
    // A pointer to member, so that one function, storeEnglishText, can write whichever string the
    // table row names: record->english.*field.
    std::string tEnglishContainer::*field;
    // True for the infinitive and the clarifier: storing them also rewrites the selected list row.
    bool rowShowsIt;
    // True for the present tense and the clarifier: storing them also recomputes the Example box.
    bool exampleShowsIt;
};

// clang-format off
const tEnglishBox englishBoxes[] = {
    {"edEnglish1",  {48, 24, 145, 21},  "to",         "infinitive",         &tEnglishContainer::infinitive,        true,  false},
    {"edEnglish2",  {48, 64, 145, 21},  "he",         "present tense",      &tEnglishContainer::presentTense,      false, true},
    {"edEnglish3",  {48, 104, 145, 21}, "you",        "past tense",         &tEnglishContainer::pastTense,         false, false},
    {"edEnglish4",  {48, 144, 145, 21}, "I have",     "past participle",    &tEnglishContainer::pastParticiple,    false, false},
    {"edEnglish5",  {48, 184, 145, 21}, "I am",       "present participle", &tEnglishContainer::presentParticiple, false, false},
    {"edClarifier", {56, 248, 185, 21}, "Clarifier:", nullptr,              &tEnglishContainer::clarifier,         true,  true},
};
// clang-format on

constexpr int clarifierBox = 5;

const char* const autoFillHint =
    "Click this button to let the computer fill in present tense, past tense, and the two "
    "participles for you.  The computer will make an educated guess about the way the verb is "
    "conjugated; however, you still need to ensure that every tense is correct!";

// The label stands outside any layout, so nothing else sizes it. adjustSize fits it to its text
// here, which also makes width() and height() usable by the caller at once.
QLabel* makeLabel(const QString& text, QWidget* parent, QPoint place) {
    auto* label = new QLabel(text, parent);
    label->move(place);
    label->adjustSize();
    return label;
}

// The subject label stands left of the box, ending just before it; the
// caption label stands under it.
QLineEdit* makeEnglishBox(const tEnglishBox& layout, QWidget* tab) {
    auto* box = new QLineEdit(tab);
    box->setObjectName(QString::fromLatin1(layout.name));
    box->setGeometry(layout.place);
    // The box is the validator's parent, so the validator is deleted along with it.
    box->setValidator(new TCp1252Validator(box));
    // Placed at the corner first, because its final position depends on its width, known only once
    // the label exists.
    QLabel* subject = makeLabel(QString::fromLatin1(layout.subject), tab, QPoint(0, 0));
    // Right-aligned with a gap of 4 pixels and centred on the box's height. For edEnglish1 (left
    // 48, top 24, height 21), a label 13 high is moved to y = 24 + (21 - 13) / 2 = 28 and ends at
    // x = 44.
    subject->move(layout.place.left() - 4 - subject->width(),
                  layout.place.top() + (layout.place.height() - subject->height()) / 2);
    // QRect::bottom() is top + height - 1, so the caption of edEnglish1 stands at y = 24 + 21 - 1
    // + 2 = 46.
    if (layout.caption != nullptr)
        makeLabel(QString::fromLatin1(layout.caption), tab,
                  QPoint(layout.place.left(), layout.place.bottom() + 2));
    return box;
}

// The hint was drawn for a narrow font. With a wider stand-in it may use the
// panel down to its frame, and its letters shrink until the whole text fits.
void fitIntoPanel(QLabel& hint, const QFrame& panel) {
    constexpr int smallestPixelSize = 8;
    // Both values are in the panel's coordinates, as the hint is its child. The height can only
    // grow: with the hint at y = 64 and a contents rectangle ending at 182, it goes from 105 to
    // 118.
    hint.resize(hint.width(), std::max(hint.height(), panel.contentsRect().bottom() - hint.y()));
    QFont font = hint.font();
    // QFontInfo gives the size really in use; QFont::pixelSize() would be -1 for a font set in
    // points.
    int pixelSize = QFontInfo(font).pixelSize();
    // Needs word wrap already switched on, since heightForWidth is -1 without it and the loop
    // would never run. It stops at the smallest size even if the text is still too tall.
    while (hint.heightForWidth(hint.width()) > hint.height() && pixelSize > smallestPixelSize) {
        font.setPixelSize(--pixelSize);
        hint.setFont(font);
    }
}

} // namespace

void TMain::buildEnglishTab() {
    // Pairs box i with table row i, so the first five rows of englishBoxes must keep the order of
    // edEnglish.
    for (std::size_t i = 0; i < edEnglish.size(); ++i)
        edEnglish[i] = makeEnglishBox(englishBoxes[i], tsEnglish);
    edClarifier = makeEnglishBox(englishBoxes[clarifierBox], tsEnglish);
    connect(edEnglish[0], &QLineEdit::textChanged, this, &TMain::edEnglish1Change);
    connect(edEnglish[1], &QLineEdit::textChanged, this, &TMain::edEnglish2Change);
    connect(edEnglish[2], &QLineEdit::textChanged, this, &TMain::edEnglish3Change);
    connect(edEnglish[3], &QLineEdit::textChanged, this, &TMain::edEnglish4Change);
    connect(edEnglish[4], &QLineEdit::textChanged, this, &TMain::edEnglish5Change);
    connect(edClarifier, &QLineEdit::textChanged, this, &TMain::edClarifierChange);

    cbReflexive = new QCheckBox(QStringLiteral("Reflexive"), tsEnglish);
    cbReflexive->setObjectName(QStringLiteral("cbReflexive"));
    cbReflexive->setGeometry(8, 221, 97, 17);
    // clicked, unlike toggled, is not emitted when code calls setChecked, so only the user's own
    // clicks reach the handler.
    connect(cbReflexive, &QCheckBox::clicked, this, &TMain::cbReflexiveClick);

    gbExample = new QGroupBox(QStringLiteral("Example"), tsEnglish);
    gbExample->setObjectName(QStringLiteral("gbExample"));
    gbExample->setGeometry(8, 280, 377, 101);
    makeLabel(QStringLiteral("What you will see:"), gbExample, QPoint(8, 16));
    makeLabel(QStringLiteral("What you must enter:"), gbExample, QPoint(8, 56));
    const QFont exampleFont = windowFont(QStringLiteral("Courier New"), 13);
    laYouSee = makeLabel(QString(), gbExample, QPoint(32, 32));
    laYouSee->setObjectName(QStringLiteral("laYouSee"));
    laYouEnter = makeLabel(QString(), gbExample, QPoint(32, 72));
    laYouEnter->setObjectName(QStringLiteral("laYouEnter"));
    for (QLabel* label : {laYouSee, laYouEnter}) {
        label->setFont(exampleFont);
        // Otherwise Qt guesses the format, and a verb's text that looks like HTML would be
        // rendered as markup.
        label->setTextFormat(Qt::PlainText);
    }

    autoFillPanel = new QFrame(tsEnglish);
    autoFillPanel->setObjectName(QStringLiteral("autoFillPanel"));
    autoFillPanel->setGeometry(208, 24, 177, 185);
    autoFillPanel->setFrameStyle(QFrame::Box | QFrame::Sunken); // raised inside a lowered rim
    btAutoFill = new QPushButton(QStringLiteral("Auto Fill"), autoFillPanel);
    btAutoFill->setObjectName(QStringLiteral("btAutoFill"));
    btAutoFill->setGeometry(54, 24, 75, 25);
    connect(btAutoFill, &QPushButton::clicked, this, &TMain::btAutoFillClick);
    auto* hint = new QLabel(QString::fromLatin1(autoFillHint), autoFillPanel);
    hint->setObjectName(QStringLiteral("laAutoFillHint"));
    hint->setGeometry(8, 64, 161, 105);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Comes last, because it measures the hint with its text, geometry and word wrap in place.
    fitIntoPanel(*hint, *autoFillPanel);
}

// Normalises the box's text and stores it into the field when it differs,
// refreshing whatever shows the field.
static void storeEnglishText(TMain& window, const QLineEdit& box, const tEnglishBox& layout) {
    tVerbContainer* record = editableRecord(window);
    if (record == nullptr)
        return;
    const std::string text = normalisedBoxText(box);
    std::string& field = record->english.*layout.field;
    // Compared after normalising, so an edit that normalises to the stored text neither sets
    // modified nor refreshes anything.
    if (text == field)
        return;
    // Stays true while the record and its views are refreshed. A return added before the reset
    // below would leave it set.
    window.updating = true;
    // The field is written before the refreshes, since updateRow and updateExample read the record
    // and not the box.
    field = text;
    if (layout.rowShowsIt)
        window.updateRow(window.selectedRow());
    window.modified = true;
    if (layout.exampleShowsIt)
        window.updateExample(*record);
    window.updating = false;
}

void TMain::edEnglish1Change() {
    storeEnglishText(*this, *edEnglish[0], englishBoxes[0]);
}
void TMain::edEnglish2Change() {
    storeEnglishText(*this, *edEnglish[1], englishBoxes[1]);
}
void TMain::edEnglish3Change() {
    storeEnglishText(*this, *edEnglish[2], englishBoxes[2]);
}
void TMain::edEnglish4Change() {
    storeEnglishText(*this, *edEnglish[3], englishBoxes[3]);
}
void TMain::edEnglish5Change() {
    storeEnglishText(*this, *edEnglish[4], englishBoxes[4]);
}
void TMain::edClarifierChange() {
    storeEnglishText(*this, *edClarifier, englishBoxes[clarifierBox]);
}

void TMain::cbReflexiveClick() {
    tVerbContainer* record = editableRecord(*this);
    // A box that already agrees with the record changes nothing, so modified stays as it was.
    if (record == nullptr || cbReflexive->isChecked() == record->english.reflexive)
        return;
    updating = true;
    record->english.reflexive = cbReflexive->isChecked();
    updateRow(selectedRow());
    modified = true;
    updateExample(*record);
    updating = false;
}

// Writes the four boxes only; their change events store what differs.
void TMain::btAutoFillClick() {
    // Takes the infinitive as it stands in the box, converted to Windows-1252 bytes but not
    // normalised as storeEnglishText does. That first box is only read here.
    const tAutoFillForms forms = autoFillForms(toCp1252(edEnglish[0]->text()));
    setBoxText(*edEnglish[1], forms.presentTense);
    setBoxText(*edEnglish[2], forms.pastTense);
    setBoxText(*edEnglish[3], forms.pastParticiple);
    setBoxText(*edEnglish[4], forms.presentParticiple);
}

// Works from the record alone, so callers must store their change first. Both labels are resized
// after each change of text, because no layout does it and a longer text would be cut off.
void TMain::updateExample(const tVerbContainer& record) {
    const tExampleTexts texts = exampleTexts(record.english);
    laYouEnter->setText(fromCp1252(texts.youEnter));
    laYouEnter->adjustSize();
    laYouSee->setText(fromCp1252(texts.youSee));
    laYouSee->adjustSize();
}
