#include "gui/record/SpanishTab.h"

#include <QButtonGroup>
#include <QCompleter>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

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

// The letter buttons stand in a row under the infinitive box.
constexpr int firstLetterLeft = 8;
constexpr int letterStep = 18;

// The stored difficulty is the item index + 1.
const char* const difficultyItems[] = {
    "1. Regular Verb (Spanish 1-2 verb)",
    "2. Easy (Spanish 3-4 verb)",
    "3. Medium (Spanish 5-6 verb)",
    "4. Hard (Spanish 7-8 verb)",
};

constexpr int difficultyCount = static_cast<int>(std::size(difficultyItems));

} // namespace

TSpanishTab::TSpanishTab(tEditorController& editor, QWidget* parent)
    : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("tsSpanish"));
    auto* label = new QLabel(QStringLiteral("Infinitive:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->move(8, 8);
    label->adjustSize();

    edInfinitive_ = new TSpanishEdit(this);
    edInfinitive_->setObjectName(QStringLiteral("edInfinitive"));
    edInfinitive_->setGeometry(8, 24, 169, 21);
    edInfinitive_->setValidator(new TCp1252Validator(edInfinitive_));
    connect(edInfinitive_, &QLineEdit::textChanged, this,
            [this] { editor_.editText(tEditorField::SpanishInfinitive, boxText(*edInfinitive_)); });
    // Down or Ctrl+Space lists the lexicon's verbs that start like the box.
    edInfinitive_->installEventFilter(this);
    buildLetterButtons();

    QStringList difficulties;
    for (const char* item : difficultyItems)
        difficulties << QString::fromLatin1(item);
    makeRadioGroup(this, "rgDifficulty", "Difficulty", QRect(8, 72, 377, 89), difficulties, 1,
                   difficultyButtons_);
    connect(difficultyButtons_, &QButtonGroup::idClicked, this, [this] {
        if (difficultyButtons_->checkedId() >= 0)
            editor_.setDifficulty(difficultyButtons_->checkedId() + 1);
    });

    // The conjugation pages and the rule group are recomputed when they are
    // next shown, not on a change of stem.
    QStringList stemChanges;
    for (const tStemChangeKind& kind : stemChangeKinds)
        stemChanges << uiText(kind.caption);
    makeRadioGroup(this, "rgStemChange", "Stem Change", QRect(8, 164, 377, 77), stemChanges, 3,
                   stemChangeButtons_);
    connect(stemChangeButtons_, &QButtonGroup::idClicked, this, [this] {
        if (stemChangeButtons_->checkedId() >= 0)
            editor_.setStemChange(stemChangeButtons_->checkedId());
    });

    ruleGroup_ = new TRuleGroup(editor_, this);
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

void TSpanishTab::buildLetterButtons() {
    for (std::size_t i = 0; i < std::size(accentKeys); ++i) {
        const tAccentKey& letter = accentKeys[i];
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 1));
        button->setGeometry(firstLetterLeft + letterStep * static_cast<int>(i), 48, 16, 16);
        button->setText(QString(QChar(letter.letter)));
        button->setToolTip(QString::fromLatin1(letter.keys));
        button->setProperty("Tag",
                            static_cast<int>(letter.letter)); // Latin-1: the Windows-1252 code
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this,
                [this, button] { insertLetter(button->property("Tag").toInt()); });
    }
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
