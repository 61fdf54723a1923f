#include "gui/record/SpanishTab.h"

#include <QButtonGroup>
#include <QCompleter>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>
#include <string>

#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/StemChanges.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "gui/common/Cp1252Validator.h"
#include "gui/common/RadioGroup.h"
#include "gui/common/SpanishEdit.h"
#include "gui/common/UiText.h"
#include "gui/record/EditorText.h"
#include "gui/record/RuleGroup.h"
#include "lexicon/Lexicon.h"
#include "lexicon/search/FormLookup.h"
#include "lexicon/search/FormSearch.h"
#include "lexicon/search/NearestVerbs.h"

namespace {

// The design's sizes: the infinitive box, and the letter buttons in a row
// under it.
constexpr int infinitiveWidth = 169;
constexpr int letterSize = 16;
constexpr int letterGap = 2;

// The stored difficulty is the item index + 1.
const char* const difficultyItems[] = {
    QT_TRANSLATE_NOOP("TSpanishTab", "1. Regular Verb (Spanish 1-2 verb)"),
    QT_TRANSLATE_NOOP("TSpanishTab", "2. Easy (Spanish 3-4 verb)"),
    QT_TRANSLATE_NOOP("TSpanishTab", "3. Medium (Spanish 5-6 verb)"),
    QT_TRANSLATE_NOOP("TSpanishTab", "4. Hard (Spanish 7-8 verb)"),
};

constexpr int difficultyCount = static_cast<int>(std::size(difficultyItems));

} // namespace

TSpanishTab::TSpanishTab(tEditorController& editor, QWidget* parent)
    : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("tsSpanish"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(3);
    auto* label = new QLabel(tr("Infinitive:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    column->addWidget(label);

    edInfinitive_ = new TSpanishEdit(this);
    edInfinitive_->setObjectName(QStringLiteral("edInfinitive"));
    edInfinitive_->setMinimumWidth(infinitiveWidth);
    edInfinitive_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    edInfinitive_->setAccessibleName(tr("Spanish infinitive"));
    label->setBuddy(edInfinitive_);
    column->addWidget(edInfinitive_);
    edInfinitive_->setValidator(new TCp1252Validator(edInfinitive_));
    connect(edInfinitive_, &QLineEdit::textChanged, this,
            [this] { editor_.editText(tEditorField::SpanishInfinitive, boxText(*edInfinitive_)); });
    // Down or Ctrl+Space lists the lexicon's verbs that start like the box.
    edInfinitive_->installEventFilter(this);
    column->addLayout(buildLetterButtons());
    column->addSpacing(5);

    QStringList difficulties;
    for (const char* item : difficultyItems)
        difficulties << tr(item);
    column->addWidget(makeRadioGroup(this, "rgDifficulty", tr("Difficulty"), difficulties, 1,
                                     difficultyButtons_));
    connect(difficultyButtons_, &QButtonGroup::idClicked, this, [this] {
        if (difficultyButtons_->checkedId() >= 0)
            editor_.setDifficulty(difficultyButtons_->checkedId() + 1);
    });

    // The conjugation pages and the rule group are recomputed when they are
    // next shown, not on a change of stem.
    QStringList stemChanges;
    for (const tStemChangeKind& kind : stemChangeKinds)
        stemChanges << uiText(kind.caption);
    column->addWidget(makeRadioGroup(this, "rgStemChange", tr("Stem Change"), stemChanges, 3,
                                     stemChangeButtons_));
    connect(stemChangeButtons_, &QButtonGroup::idClicked, this, [this] {
        if (stemChangeButtons_->checkedId() >= 0)
            editor_.setStemChange(stemChangeButtons_->checkedId());
    });

    ruleGroup_ = new TRuleGroup(editor_, this);
    column->addWidget(ruleGroup_);
    column->addStretch(1);
    subscription_ = editor_.addObserver(*this);
}

// Asked for, not shown at every keystroke: a list that opened by itself
// would take the next click (on New, say) just to close. The lexicon is read
// the first time, never at start-up.
void TSpanishTab::offerCompletion() {
    if (completer_ == nullptr) {
        QStringList infinitives;
        for (const tLexiconEntry& entry : tLexicon::bundled().entries())
            infinitives << fromCp1252(entry.infinitive);
        completer_ = new QCompleter(infinitives, edInfinitive_);
        completer_->setObjectName(QStringLiteral("lexiconCompleter"));
        completer_->setCaseSensitivity(Qt::CaseInsensitive);
        completer_->setWidget(edInfinitive_);
        connect(completer_, qOverload<const QString&>(&QCompleter::activated), edInfinitive_,
                &QLineEdit::setText);
    }
    completer_->setCompletionPrefix(edInfinitive_->text().trimmed());
    if (completer_->completionCount() > 0)
        completer_->complete();
}

bool TSpanishTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edInfinitive_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool down = key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier;
        const bool ctrlSpace =
            key->key() == Qt::Key_Space && key->modifiers() == Qt::ControlModifier;
        if (down || ctrlSpace) {
            offerCompletion();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QBoxLayout* TSpanishTab::buildLetterButtons() {
    auto* row = new QHBoxLayout;
    row->setSpacing(letterGap);
    for (std::size_t i = 0; i < std::size(accentKeys); ++i) {
        const tAccentKey& letter = accentKeys[i];
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        button->setText(QString(QChar(letter.letter)));
        // The design's size, or as large as the style needs for the letter.
        button->setMinimumSize(button->sizeHint().expandedTo(QSize(letterSize, letterSize)));
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setAccessibleName(tr("Insert %1").arg(button->text()));
        button->setToolTip(QString::fromLatin1(letter.keys));
        button->setProperty("Tag",
                            static_cast<int>(letter.letter)); // Latin-1: the Windows-1252 code
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this,
                [this, button] { insertLetter(button->property("Tag").toInt()); });
        row->addWidget(button);
    }
    row->addStretch(1);
    return row;
}

// The letter goes where the box's caret or selection was, wherever the
// focus is; the box's change event then stores the new infinitive.
void TSpanishTab::insertLetter(int letter) {
    edInfinitive_->insertAtLastCaret(fromCp1252(std::string(1, static_cast<char>(letter & 0xFF))));
}

void TSpanishTab::focusInfinitive() {
    edInfinitive_->setFocus();
}

void TSpanishTab::recordLoaded(const tVerbContainer& record) {
    setBoxText(*edInfinitive_, record.spanish.infinitive);
    showDifficulty(record);
    checkRadioItem(*stemChangeButtons_, record.spanish.stemChange);
}

// A suggested difficulty changes as the infinitive is typed, and so does
// the stem change of a verb the lexicon knows.
void TSpanishTab::recordChanged(tEditorField field, const tVerbContainer& record) {
    if (field == tEditorField::Difficulty)
        showDifficulty(record);
    if (field == tEditorField::StemChange)
        checkRadioItem(*stemChangeButtons_, record.spanish.stemChange);
}

void TSpanishTab::showDifficulty(const tVerbContainer& record) {
    const bool knownDifficulty = record.difficulty >= 1 && record.difficulty <= difficultyCount;
    checkRadioItem(*difficultyButtons_, knownDifficulty ? record.difficulty - 1 : -1);
}
