/*
 * Builds the page on which the English side of a verb record is edited, and keeps it in step with
 * the editor controller. One table ties each text box to its labels, its editor field and its
 * member of the record; building, storing and loading all walk that table by index, so its order
 * must match that of boxes_. A user's change goes from the widget to the controller, which reports
 * back through the observer methods. Auto Fill takes the same path, since it only writes into the
 * boxes. The Example lines are output alone, derived afresh from the record.
 */
#include "gui/record/EnglishTab.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>

#include "editing/EnglishForms.h"
#include "gui/common/Cp1252Validator.h"
#include "gui/common/WindowFonts.h"
#include "gui/record/EditorText.h"

namespace {

// One of the six text boxes: what labels it, what it is called and which
// field it edits.
struct tEnglishBox {
    const char* name;
    const char* subject;  // the label left of the box
    const char* caption;  // the label under it; null for none
    const char* speaking; // its accessible name
    tEditorField field;
    // Where recordLoaded reads the box's text from; it must name the same value as field, under
    // which edits are stored, or a box would show one value and change another.
    std::string tEnglishContainer::*text;
};

// Only marks the literals for translation, as a static table is built before a translator can be
// installed; englishText looks them up later in the same TEnglishTab context.
#define ENGLISH_TEXT(text) QT_TRANSLATE_NOOP("TEnglishTab", text)
// clang-format off
const tEnglishBox englishBoxes[] = {
    {"edEnglish1",  ENGLISH_TEXT("to"),         ENGLISH_TEXT("infinitive"),         ENGLISH_TEXT("English infinitive"), tEditorField::EnglishInfinitive, &tEnglishContainer::infinitive},
    {"edEnglish2",  ENGLISH_TEXT("he"),         ENGLISH_TEXT("present tense"),      ENGLISH_TEXT("Present tense"),      tEditorField::PresentTense,      &tEnglishContainer::presentTense},
    {"edEnglish3",  ENGLISH_TEXT("you"),        ENGLISH_TEXT("past tense"),         ENGLISH_TEXT("Past tense"),         tEditorField::PastTense,         &tEnglishContainer::pastTense},
    {"edEnglish4",  ENGLISH_TEXT("I have"),     ENGLISH_TEXT("past participle"),    ENGLISH_TEXT("Past participle"),    tEditorField::PastParticiple,    &tEnglishContainer::pastParticiple},
    {"edEnglish5",  ENGLISH_TEXT("I am"),       ENGLISH_TEXT("present participle"), ENGLISH_TEXT("Present participle"), tEditorField::PresentParticiple, &tEnglishContainer::presentParticiple},
    {"edClarifier", ENGLISH_TEXT("Clarifier:"), nullptr,                            ENGLISH_TEXT("Clarifier"),          tEditorField::Clarifier,         &tEnglishContainer::clarifier},
};
// clang-format on
#undef ENGLISH_TEXT

// The design's widths of the boxes and the Auto Fill panel.
constexpr int formBoxWidth = 145;
constexpr int clarifierWidth = 185;
constexpr int autoFillPanelWidth = 177;
constexpr QSize autoFillButtonSize(75, 25);
// The example lines stand indented under their captions.
constexpr int exampleIndent = 24;

QString englishText(const char* text) {
    return TEnglishTab::tr(text);
}

// The fields the Example box shows.
bool exampleShows(tEditorField field) {
    // An edit to another field, the past tense for instance, leaves the Example lines alone. A
    // field that starts to affect those lines has to be added here, or they go stale until the
    // next load.
    return field == tEditorField::PresentTense || field == tEditorField::Clarifier ||
           field == tEditorField::Reflexive;
}

const char* const autoFillHint = QT_TRANSLATE_NOOP(
    "TEnglishTab",
    "Click this button to let the computer fill in present tense, past tense, and the two "
    "participles for you.  The computer will make an educated guess about the way the verb is "
    "conjugated; however, you still need to ensure that every tense is correct!");

// The box, named for assistive tools, and its subject label (left of it,
// its buddy) in the grid's row; the caption label, if any, in the row under it.
QLineEdit* makeEnglishBox(const tEnglishBox& layout, QWidget* tab, QGridLayout& grid, int row,
                          int width) {
    auto* box = new QLineEdit(tab);
    box->setObjectName(QString::fromLatin1(layout.name));
    box->setMinimumWidth(width);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The validator is the box's child and is deleted with it. Qt applies it to what the user
    // types or pastes, not to text put in with setText.
    box->setValidator(new TCp1252Validator(box));
    box->setAccessibleName(englishText(layout.speaking));
    auto* subject = new QLabel(englishText(layout.subject), tab);
    subject->setBuddy(box);
    grid.addWidget(subject, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid.addWidget(box, row, 1, Qt::AlignLeft);
    if (layout.caption != nullptr)
        grid.addWidget(new QLabel(englishText(layout.caption), tab), row + 1, 1,
                       Qt::AlignLeft | Qt::AlignTop);
    return box;
}

} // namespace

TEnglishTab::TEnglishTab(tEditorController& editor, QWidget* parent)
    : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("tsEnglish"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    // The five forms, each with its caption under it, left of Auto Fill.
    auto* forms = new QGridLayout;
    forms->setHorizontalSpacing(4);
    forms->setVerticalSpacing(2);
    column->addLayout(forms);
    // Stops one short of the end, because the last box, the clarifier, gets a grid of its own
    // below. Each form takes two rows: boxes 0 to 4 stand in rows 0, 2, 4, 6 and 8, their captions
    // in the rows between and in row 9.
    for (std::size_t i = 0; i + 1 < boxes_.size(); ++i)
        boxes_[i] =
            makeEnglishBox(englishBoxes[i], this, *forms, 2 * static_cast<int>(i), formBoxWidth);
    // Spans all ten rows of the forms (2 * 5), in column 3. Column 2 stays empty as a gap, and
    // column 4 takes the spare width so that the boxes and the panel stay together at the left.
    forms->addWidget(buildAutoFill(), 0, 3, 2 * static_cast<int>(boxes_.size() - 1), 1);
    forms->setColumnMinimumWidth(2, 11);
    forms->setColumnStretch(4, 1);

    cbReflexive_ = new QCheckBox(tr("Reflexive"), this);
    cbReflexive_->setObjectName(QStringLiteral("cbReflexive"));
    // Uses clicked rather than toggled: setChecked in recordLoaded does not emit it, so loading a
    // record stores no flag.
    connect(cbReflexive_, &QCheckBox::clicked, this,
            [this] { editor_.setReflexive(cbReflexive_->isChecked()); });
    column->addWidget(cbReflexive_);

    auto* clarifier = new QGridLayout;
    clarifier->setHorizontalSpacing(4);
    boxes_.back() =
        makeEnglishBox(englishBoxes[boxes_.size() - 1], this, *clarifier, 0, clarifierWidth);
    clarifier->setColumnStretch(2, 1);
    column->addLayout(clarifier);
    column->addWidget(buildExample());
    column->addStretch(1);

    // The tab key goes through the boxes first, as the design has it.
    QWidget* previous = boxes_.front();
    // The button is found by its object name, so buildAutoFill must have run by now and the name
    // must stay the same in both places.
    for (QWidget* next : std::initializer_list<QWidget*>{
             boxes_[1], boxes_[2], boxes_[3], boxes_[4], boxes_[5], cbReflexive_,
             findChild<QPushButton*>(QStringLiteral("btAutoFill"))}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        QLineEdit* box = boxes_[i];
        const tEditorField field = englishBoxes[i].field;
        // textChanged also fires for setText, unlike textEdited; Auto Fill relies on that to get
        // its forms stored. The box and field are captured by value because both locals end with
        // each pass of the loop.
        connect(box, &QLineEdit::textChanged, this,
                [this, box, field] { editor_.editText(field, boxText(*box)); });
    }
    // Subscribes once every widget exists, since recordLoaded and recordChanged use them without a
    // null check.
    subscription_ = editor_.addObserver(*this);
}

QWidget* TEnglishTab::buildExample() {
    auto* example = new QGroupBox(tr("Example"), this);
    example->setObjectName(QStringLiteral("gbExample"));
    auto* lines = new QVBoxLayout(example);
    lines->setSpacing(2);
    const QFont exampleFont = windowFont(QStringLiteral("Courier New"), 13);
    laYouSee_ = new QLabel(example);
    laYouSee_->setObjectName(QStringLiteral("laYouSee"));
    laYouEnter_ = new QLabel(example);
    laYouEnter_->setObjectName(QStringLiteral("laYouEnter"));
    const struct {
        QString caption;
        QLabel* line;
    } rows[] = {{tr("What you will see:"), laYouSee_}, {tr("What you must enter:"), laYouEnter_}};
    for (const auto& row : rows) {
        auto* caption = new QLabel(row.caption, example);
        caption->setBuddy(row.line);
        row.line->setAccessibleName(row.caption);
        row.line->setFont(exampleFont);
        // Keeps Qt from taking text such as <b> in a form or clarifier for markup; it is shown as
        // typed.
        row.line->setTextFormat(Qt::PlainText);
        row.line->setIndent(exampleIndent);
        lines->addWidget(caption);
        lines->addWidget(row.line);
    }
    return example;
}

QWidget* TEnglishTab::buildAutoFill() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("autoFillPanel"));
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken); // raised inside a lowered rim
    panel->setMinimumWidth(autoFillPanelWidth);
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* contents = new QVBoxLayout(panel);
    contents->setContentsMargins(8, 16, 8, 8);
    contents->setSpacing(12);
    auto* button = new QPushButton(tr("Auto Fill"), panel);
    button->setObjectName(QStringLiteral("btAutoFill"));
    // Takes the larger value in each direction: a size hint of 60 by 28 gives 75 by 28, so a
    // larger font or a longer translation is not cut off.
    button->setMinimumSize(button->sizeHint().expandedTo(autoFillButtonSize));
    connect(button, &QPushButton::clicked, this, &TEnglishTab::autoFill);
    contents->addWidget(button, 0, Qt::AlignHCenter);
    auto* hint = new QLabel(tr(autoFillHint), panel);
    hint->setObjectName(QStringLiteral("laAutoFillHint"));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    contents->addWidget(hint, 1);
    // The grid's rows do not ask a wrapped text how high it is at their
    // width: the hint says so itself, at the panel's.
    const QMargins margins = contents->contentsMargins();
    // The text's width is the panel's less both margins and both frame edges: with a frame 2 wide,
    // 177 - 8 - 8 - 4 = 157. In a wider panel the text needs no more lines, so this height still
    // suffices.
    hint->setMinimumHeight(hint->heightForWidth(panel->minimumWidth() - margins.left() -
                                                margins.right() - 2 * panel->frameWidth()));
    return panel;
}

// Writes the four boxes only; their change events store what differs.
void TEnglishTab::autoFill() {
    // Works from the infinitive as the box shows it, and gets all four forms before the first box
    // is written. Whatever the four boxes held is replaced, forms typed by hand included.
    const tAutoFillForms forms = autoFillForms(boxText(*boxes_[0]));
    setBoxText(*boxes_[1], forms.presentTense);
    setBoxText(*boxes_[2], forms.pastTense);
    setBoxText(*boxes_[3], forms.pastParticiple);
    setBoxText(*boxes_[4], forms.presentParticiple);
}

// Writes labels only, so it sends nothing back to the editor and may be called from within its
// notifications.
void TEnglishTab::showExample(const tVerbContainer& record) {
    const tExampleTexts texts = exampleTexts(record.english);
    laYouEnter_->setText(fromCp1252(texts.youEnter));
    laYouSee_->setText(fromCp1252(texts.youSee));
}

// Each box whose text differs emits textChanged as it is filled, so editText is called in the
// middle of a load, while later boxes still show the previous record. The example is set last,
// straight from the record, and does not depend on those calls.
void TEnglishTab::recordLoaded(const tVerbContainer& record) {
    for (std::size_t i = 0; i < boxes_.size(); ++i)
        setBoxText(*boxes_[i], record.english.*englishBoxes[i].text);
    cbReflexive_->setChecked(record.english.reflexive);
    showExample(record);
}

// The boxes are not rewritten here: setText would move the caret to the end while the user is
// typing in the middle of a word.
void TEnglishTab::recordChanged(tEditorField field, const tVerbContainer& record) {
    if (exampleShows(field))
        showExample(record);
}
