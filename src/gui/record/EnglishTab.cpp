#include "gui/record/EnglishTab.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "editing/EnglishForms.h"
#include "gui/common/Cp1252Validator.h"
#include "gui/common/WindowFonts.h"
#include "gui/record/EditorText.h"

namespace {

// One of the six text boxes: where it stands, what labels it and which
// field it edits.
struct tEnglishBox {
    const char* name;
    QRect place;
    const char* subject; // the label left of the box
    const char* caption; // the label under it; null for none
    tEditorField field;
    std::string tEnglishContainer::*text;
};

// clang-format off
const tEnglishBox englishBoxes[] = {
    {"edEnglish1",  {48, 24, 145, 21},  "to",         "infinitive",         tEditorField::EnglishInfinitive, &tEnglishContainer::infinitive},
    {"edEnglish2",  {48, 64, 145, 21},  "he",         "present tense",      tEditorField::PresentTense,      &tEnglishContainer::presentTense},
    {"edEnglish3",  {48, 104, 145, 21}, "you",        "past tense",         tEditorField::PastTense,         &tEnglishContainer::pastTense},
    {"edEnglish4",  {48, 144, 145, 21}, "I have",     "past participle",    tEditorField::PastParticiple,    &tEnglishContainer::pastParticiple},
    {"edEnglish5",  {48, 184, 145, 21}, "I am",       "present participle", tEditorField::PresentParticiple, &tEnglishContainer::presentParticiple},
    {"edClarifier", {56, 248, 185, 21}, "Clarifier:", nullptr,              tEditorField::Clarifier,         &tEnglishContainer::clarifier},
};
// clang-format on

// The fields the Example box shows.
bool exampleShows(tEditorField field) {
    return field == tEditorField::PresentTense || field == tEditorField::Clarifier ||
           field == tEditorField::Reflexive;
}

const char* const autoFillHint =
    "Click this button to let the computer fill in present tense, past tense, and the two "
    "participles for you.  The computer will make an educated guess about the way the verb is "
    "conjugated; however, you still need to ensure that every tense is correct!";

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
    box->setValidator(new TCp1252Validator(box));
    QLabel* subject = makeLabel(QString::fromLatin1(layout.subject), tab, QPoint(0, 0));
    subject->move(layout.place.left() - 4 - subject->width(),
                  layout.place.top() + (layout.place.height() - subject->height()) / 2);
    if (layout.caption != nullptr)
        makeLabel(QString::fromLatin1(layout.caption), tab,
                  QPoint(layout.place.left(), layout.place.bottom() + 2));
    return box;
}

// The hint was drawn for a narrow font. With a wider stand-in it may use the
// panel down to its frame, and its letters shrink until the whole text fits.
void fitIntoPanel(QLabel& hint, const QFrame& panel) {
    constexpr int smallestPixelSize = 8;
    hint.resize(hint.width(), std::max(hint.height(), panel.contentsRect().bottom() - hint.y()));
    QFont font = hint.font();
    int pixelSize = QFontInfo(font).pixelSize();
    while (hint.heightForWidth(hint.width()) > hint.height() && pixelSize > smallestPixelSize) {
        font.setPixelSize(--pixelSize);
        hint.setFont(font);
    }
}

} // namespace

TEnglishTab::TEnglishTab(tEditorController& editor, QWidget* parent)
    : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("tsEnglish"));
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        QLineEdit* box = makeEnglishBox(englishBoxes[i], this);
        const tEditorField field = englishBoxes[i].field;
        connect(box, &QLineEdit::textChanged, this,
                [this, box, field] { editor_.editText(field, boxText(*box)); });
        boxes_[i] = box;
    }

    cbReflexive_ = new QCheckBox(QStringLiteral("Reflexive"), this);
    cbReflexive_->setObjectName(QStringLiteral("cbReflexive"));
    cbReflexive_->setGeometry(8, 221, 97, 17);
    connect(cbReflexive_, &QCheckBox::clicked, this,
            [this] { editor_.setReflexive(cbReflexive_->isChecked()); });

    buildExample();
    buildAutoFill();
    subscription_ = editor_.addObserver(*this);
}

void TEnglishTab::buildExample() {
    auto* example = new QGroupBox(QStringLiteral("Example"), this);
    example->setObjectName(QStringLiteral("gbExample"));
    example->setGeometry(8, 280, 377, 101);
    makeLabel(QStringLiteral("What you will see:"), example, QPoint(8, 16));
    makeLabel(QStringLiteral("What you must enter:"), example, QPoint(8, 56));
    const QFont exampleFont = windowFont(QStringLiteral("Courier New"), 13);
    laYouSee_ = makeLabel(QString(), example, QPoint(32, 32));
    laYouSee_->setObjectName(QStringLiteral("laYouSee"));
    laYouEnter_ = makeLabel(QString(), example, QPoint(32, 72));
    laYouEnter_->setObjectName(QStringLiteral("laYouEnter"));
    for (QLabel* label : {laYouSee_, laYouEnter_}) {
        label->setFont(exampleFont);
        label->setTextFormat(Qt::PlainText);
    }
}

void TEnglishTab::buildAutoFill() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("autoFillPanel"));
    panel->setGeometry(208, 24, 177, 185);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken); // raised inside a lowered rim
    auto* button = new QPushButton(QStringLiteral("Auto Fill"), panel);
    button->setObjectName(QStringLiteral("btAutoFill"));
    button->setGeometry(54, 24, 75, 25);
    connect(button, &QPushButton::clicked, this, &TEnglishTab::autoFill);
    auto* hint = new QLabel(QString::fromLatin1(autoFillHint), panel);
    hint->setObjectName(QStringLiteral("laAutoFillHint"));
    hint->setGeometry(8, 64, 161, 105);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitIntoPanel(*hint, *panel);
}

// Writes the four boxes only; their change events store what differs.
void TEnglishTab::autoFill() {
    const tAutoFillForms forms = autoFillForms(boxText(*boxes_[0]));
    setBoxText(*boxes_[1], forms.presentTense);
    setBoxText(*boxes_[2], forms.pastTense);
    setBoxText(*boxes_[3], forms.pastParticiple);
    setBoxText(*boxes_[4], forms.presentParticiple);
}

void TEnglishTab::showExample(const tVerbContainer& record) {
    const tExampleTexts texts = exampleTexts(record.english);
    laYouEnter_->setText(fromCp1252(texts.youEnter));
    laYouEnter_->adjustSize();
    laYouSee_->setText(fromCp1252(texts.youSee));
    laYouSee_->adjustSize();
}

void TEnglishTab::recordLoaded(const tVerbContainer& record) {
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        setBoxText(*boxes_[i], record.english.*englishBoxes[i].text);
    cbReflexive_->setChecked(record.english.reflexive);
    showExample(record);
}

void TEnglishTab::recordChanged(tEditorField field, const tVerbContainer& record) {
    if (exampleShows(field))
        showExample(record);
}
