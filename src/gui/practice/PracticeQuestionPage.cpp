/*
 * Shows one question at a time and, once it has been judged, the verdict with its correction. The
 * page judges nothing itself: it emits signals for checking, moving on and ending, and its owner
 * reads the typed answer and chosen reading, then calls back with the outcome. showQuestion opens
 * a question and showOutcome closes it; the flag they set decides what the shared Check/Next
 * button asks for. Verb text arrives in Windows-1252 and is converted for display, and escaped
 * where it goes into HTML. The note on unsaved answers is controlled separately and outlasts a
 * change of question.
 */
#include "gui/practice/PracticeQuestionPage.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/common/IndexSlot.h"
#include "gui/common/SpanishEdit.h"
#include "gui/common/TextCodec.h"
#include "gui/practice/PracticeTenseName.h"

namespace {

const char* const rightColour = "#1a7f37";
const char* const nearColour = "#9a6700";
// Also marks the differing letters in a correction, a wrong choice of tense or person, and the
// note on unsaved answers.
const char* const wrongColour = "#b00000";

// Converts before escaping, so the result can go straight into rich text. Don't escape it a second
// time, or the entities themselves would be seen.
QString escaped(const std::string& text) {
    return fromCp1252(text).toHtmlEscaped();
}

// The second argument is inserted as markup, so callers must escape any text from data or from the
// user beforehand.
QString coloured(const char* colour, const QString& html) {
    return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(QLatin1String(colour), html);
}

// Returns plain text; the callers escape it before adding it to the correction.
QString readingText(std::int8_t tense, std::int8_t person) {
    return QStringLiteral("%1, %2").arg(practiceTenseName(tense), fromCp1252(personName(person)));
}

} // namespace

// Works byte by byte, which is also character by character because the form is in Windows-1252.
// Neighbouring marked letters share one span: marks 0, 1, 1, 0 open it before the second letter
// and close it before the fourth.
QString markedFormHtml(const std::string& form, const std::vector<bool>& marked) {
    QString html;
    bool open = false;
    for (std::size_t i = 0; i < form.size(); ++i) {
        // Letters beyond the end of marked count as unmarked, so a short or empty vector is
        // allowed.
        const bool mark = i < marked.size() && marked[i];
        if (mark != open) {
            html += mark ? QStringLiteral("<span style=\"color:%1; text-decoration:underline\">")
                               .arg(QLatin1String(wrongColour))
                         : QStringLiteral("</span>");
            open = mark;
        }
        html += escaped(form.substr(i, 1));
    }
    // The loop closes a span only on meeting an unmarked letter, so one that reaches the last
    // letter is closed here.
    if (open)
        html += QStringLiteral("</span>");
    return html;
}

TPracticeQuestionPage::TPracticeQuestionPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pgQuestion"));
    auto* layout = new QVBoxLayout(this);

    laProgress_ = new QLabel(this);
    laProgress_->setObjectName(QStringLiteral("laProgress"));
    layout->addWidget(laProgress_);

    laQuestion_ = new QLabel(this);
    laQuestion_->setObjectName(QStringLiteral("laQuestion"));
    laQuestion_->setWordWrap(true);
    laQuestion_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont large = laQuestion_->font();
    // Relative to the user's own font, so a 10-point default gives 15 points. The answer box and
    // the correction use the same font.
    large.setPointSizeF(large.pointSizeF() * 1.5);
    laQuestion_->setFont(large);
    laQuestion_->setMinimumHeight(70);
    layout->addWidget(laQuestion_);

    laInstruction_ = new QLabel(this);
    laInstruction_->setObjectName(QStringLiteral("laInstruction"));
    layout->addWidget(laInstruction_);

    auto* answerRow = new QWidget(this);
    auto* answerLayout = new QHBoxLayout(answerRow);
    answerLayout->setContentsMargins(0, 0, 0, 0);
    edAnswer_ = new TSpanishEdit(answerRow);
    edAnswer_->setObjectName(QStringLiteral("edAnswer"));
    edAnswer_->setFont(large);
    edAnswer_->setAccessibleName(tr("Answer"));
    answerLayout->addWidget(edAnswer_, 1);
    cbAnswerTense_ = new QComboBox(answerRow);
    cbAnswerTense_->setObjectName(QStringLiteral("cbAnswerTense"));
    cbAnswerTense_->setAccessibleName(tr("Tense of the answer"));
    // The tense number is stored as item data, and chosenTense reads it back from there. The order
    // of the list can therefore change without altering what an answer means.
    for (const tPracticeTense& tense : practiceTenses)
        cbAnswerTense_->addItem(uiText(tense.caption), tense.tense);
    answerLayout->addWidget(cbAnswerTense_);
    cbAnswerPerson_ = new QComboBox(answerRow);
    cbAnswerPerson_->setObjectName(QStringLiteral("cbAnswerPerson"));
    cbAnswerPerson_->setAccessibleName(tr("Person of the answer"));
    // Stored as item data in the same way, for chosenPerson.
    for (std::int8_t person = 0; person < PERSON_COUNT; ++person)
        cbAnswerPerson_->addItem(fromCp1252(personName(person)), person);
    answerLayout->addWidget(cbAnswerPerson_);
    layout->addWidget(answerRow);

    auto* letterRow = new QWidget(this);
    buildLetterButtons(letterRow);
    layout->addWidget(letterRow);

    laVerdict_ = new QLabel(this);
    laVerdict_->setObjectName(QStringLiteral("laVerdict"));
    QFont bold = laVerdict_->font();
    bold.setBold(true);
    laVerdict_->setFont(bold);
    layout->addWidget(laVerdict_);
    laCorrection_ = new QLabel(this);
    laCorrection_->setObjectName(QStringLiteral("laCorrection"));
    laCorrection_->setTextFormat(Qt::RichText);
    laCorrection_->setFont(large);
    laCorrection_->setWordWrap(true);
    layout->addWidget(laCorrection_);
    laTenseLines_ = new QLabel(this);
    laTenseLines_->setObjectName(QStringLiteral("laTenseLines"));
    laTenseLines_->setTextFormat(Qt::RichText);
    laTenseLines_->setWordWrap(true);
    layout->addWidget(laTenseLines_);
    laNotSaved_ = new QLabel(this);
    laNotSaved_->setObjectName(QStringLiteral("laNotSaved"));
    // Plain text, so a reason from the progress file is shown as it is and needs no escaping,
    // unlike the rich-text labels above.
    laNotSaved_->setTextFormat(Qt::PlainText);
    laNotSaved_->setWordWrap(true);
    laNotSaved_->setStyleSheet(QStringLiteral("color:%1").arg(QLatin1String(wrongColour)));
    laNotSaved_->hide();
    layout->addWidget(laNotSaved_);
    layout->addStretch(1);

    auto* buttons = new QHBoxLayout;
    auto* end = new QPushButton(tr("End Session"), this);
    end->setObjectName(QStringLiteral("btEndSession"));
    end->setToolTip(tr("End the session and see its summary (Escape)"));
    // Keeps QDialog from choosing this button for Enter, which would end the session instead of
    // checking the answer.
    end->setAutoDefault(false);
    btCheck_ = new QPushButton(tr("Check"), this);
    btCheck_->setObjectName(QStringLiteral("btCheck"));
    btCheck_->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(end);
    buttons->addWidget(btCheck_);
    layout->addLayout(buttons);
    connect(end, &QPushButton::clicked, this, &TPracticeQuestionPage::endRequested);
    // One button serves both steps. The flag is read at the moment of the click, so nothing has to
    // be reconnected when the caption changes.
    connect(btCheck_, &QPushButton::clicked, this, [this] {
        if (answered_)
            emit nextRequested();
        else
            emit checkRequested();
    });
}

// The buttons never take the focus: the letter goes where the caret was.
void TPracticeQuestionPage::buildLetterButtons(QWidget* row) {
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The numbers follow the order of accentKeys, starting at btLetter1, so reordering that table
    // also moves the object names.
    int number = 1;
    for (const tAccentKey& letter : accentKeys) {
        auto* button = new QToolButton(row);
        button->setObjectName(QStringLiteral("btLetter%1").arg(number++));
        button->setText(QString(QChar(letter.letter)));
        button->setToolTip(QString::fromLatin1(letter.keys));
        button->setFocusPolicy(Qt::NoFocus);
        // The letter is copied into the lambda, which runs long after the loop variable has gone.
        connect(button, &QToolButton::clicked, this, [this, letter = QChar(letter.letter)] {
            edAnswer_->insertAtLastCaret(QString(letter));
        });
        layout->addWidget(button);
    }
    layout->addStretch(1);
}

// The question on screen is not yet among those asked, hence the added one: after 4 answers the
// label says Question 5. It is set when a question opens and stays as it is when the outcome is
// shown.
void TPracticeQuestionPage::showProgress(const tSessionSummary& sofar, std::size_t due) {
    laProgress_->setText(tr("Question %1 \u00b7 %2 right \u00b7 %3 wrong \u00b7 %4 due")
                             .arg(sofar.asked + 1)
                             .arg(sofar.right)
                             .arg(sofar.wrong)
                             .arg(due));
}

// Puts the page back to its unanswered state, undoing whatever showOutcome changed. The note on
// unsaved answers is left alone, since it concerns the session and not this question.
void TPracticeQuestionPage::showQuestion(const tPracticeQuestion& question,
                                         tPracticeDirection direction, const tSessionSummary& sofar,
                                         std::size_t due) {
    answered_ = false;
    showProgress(sofar, due);
    const bool recognise = direction == tPracticeDirection::Recognise;
    // When recognising, the question is the conjugated form itself; when producing, it is the
    // question's prepared text.
    laQuestion_->setText(fromCp1252(recognise ? question.shownForm : question.text));
    laInstruction_->setText(recognise ? tr("Type its infinitive, then choose its tense and person.")
                                      : tr("Type the Spanish form, then press Enter."));
    cbAnswerTense_->setVisible(recognise);
    cbAnswerPerson_->setVisible(recognise);
    // Clears the last choice, so a box the user never touches reads as -1 and not as the first
    // tense in the list. The next line does the same for the person.
    cbAnswerTense_->setCurrentIndex(-1);
    cbAnswerPerson_->setCurrentIndex(-1);
    edAnswer_->clear();
    // showOutcome locks the box, so it has to be opened again for each question.
    edAnswer_->setReadOnly(false);
    edAnswer_->setFocus(Qt::OtherFocusReason);
    laVerdict_->clear();
    laCorrection_->clear();
    laTenseLines_->clear();
    btCheck_->setText(tr("Check"));
    btCheck_->setToolTip(tr("Check the answer (Enter)"));
}

// Call it once the answer has been judged and before the next showQuestion, since it still reads
// the typed text and the chosen tense and person from the controls.
void TPracticeQuestionPage::showOutcome(const tPracticeQuestion& question,
                                        const tAnswerOutcome& outcome,
                                        tPracticeDirection direction) {
    answered_ = true;
    // Locked but not cleared: the answer stays visible beside its correction, and typedAnswer
    // still returns it further down.
    edAnswer_->setReadOnly(true);
    btCheck_->setText(tr("Next"));
    btCheck_->setToolTip(tr("The next question (Enter)"));

    // Three verdicts: right, right with a near miss, and wrong. The near miss has its own colour
    // and still shows the correction, so the missed accent can be seen.
    if (outcome.countsAsRight && !outcome.nearMiss) {
        laVerdict_->setText(coloured(rightColour, tr("Right.")));
    } else if (outcome.countsAsRight) {
        laVerdict_->setText(coloured(nearColour, tr("Right, but mind the accents:")));
    } else {
        laVerdict_->setText(coloured(wrongColour, tr("Not quite. The answer is:")));
    }

    const tAnswerCheck& check = outcome.check;
    QString correction;
    if (direction == tPracticeDirection::Produce) {
        // The index is tested against both the no-answer value and the size before it is used.
        // With accepted forms hablara and hablase and index 1, hablase comes first with its
        // letters marked, followed by a grey "or hablara".
        if (check.answer != tAnswerCheck::NO_ANSWER && check.answer < question.accepted.size())
            correction = markedFormHtml(question.accepted[check.answer], check.marked);
        for (std::size_t i = 0; i < question.accepted.size(); ++i)
            if (i != check.answer)
                correction += QStringLiteral("  <span style=\"color:gray\">%1</span>")
                                  .arg(tr("or %1").arg(escaped(question.accepted[i])));
        // The user's own text is escaped like any other, since a typed angle bracket would
        // otherwise be read as markup.
        correction += QStringLiteral("<br><span style=\"color:gray\">%1</span>")
                          .arg(tr("You typed: %1").arg(typedAnswer().toHtmlEscaped()));
    } else {
        // In this direction the typed text is an infinitive, so the marks belong to the infinitive
        // and not to the form shown. Without a matched answer it is shown unmarked.
        const QString infinitive = check.answer == tAnswerCheck::NO_ANSWER
                                       ? escaped(question.key.infinitive)
                                       : markedFormHtml(question.key.infinitive, check.marked);
        // One form can have several readings, as hablamos is both present and preterite. Each is
        // listed, separated by semicolons.
        QStringList readings;
        for (const auto& [tense, person] : question.readings)
            readings << readingText(tense, person).toHtmlEscaped();
        correction =
            tr("%1 is a form of %2: %3")
                .arg(escaped(question.shownForm), infinitive, readings.join(QStringLiteral("; ")));
        // Added only if the tense or person was wrong; a mistake in the infinitive alone is
        // already visible in its marked letters.
        if (!outcome.tenseRight || !outcome.personRight)
            correction +=
                QStringLiteral("<br>") +
                coloured(wrongColour,
                         tr("You chose: %1")
                             .arg(readingText(chosenTense(), chosenPerson()).toHtmlEscaped()));
    }
    // A fully right answer needs no correction, so the text built above is dropped; near misses
    // and wrong answers show it.
    laCorrection_->setText(outcome.countsAsRight && !outcome.nearMiss ? QString() : correction);

    QStringList lines;
    // The index is signed so that it can be compared with answerLine. If that matches no line,
    // none is set in bold.
    for (int i = 0; i < static_cast<int>(question.tenseLines.size()); ++i) {
        const QString line = escaped(question.tenseLines[slotOf(i)]);
        lines << (i == question.answerLine ? QStringLiteral("<b>%1</b>").arg(line) : line);
    }
    // Shown after every answer, right or wrong, so the form is seen within its whole tense.
    laTenseLines_->setText(
        QStringLiteral("%1: %2").arg(practiceTenseName(question.key.tense).toHtmlEscaped(),
                                     lines.join(QStringLiteral(" \u00b7 "))));
}

// Takes the full state on each call, so calling it again with the same values changes nothing.
// Zero hides the note and ignores the reason.
void TPracticeQuestionPage::showUnsaved(std::size_t unsaved, const QString& reason) {
    if (unsaved == 0) {
        laNotSaved_->clear();
        laNotSaved_->hide();
        return;
    }
    // The count is filled in before the reason, so a percent sign and digit within the reason are
    // left as they are.
    laNotSaved_->setText(
        unsaved == 1 ? tr("This answer was not saved: %1. It is kept and tried again.").arg(reason)
                     : tr("%1 answers were not saved: %2. They are kept and tried again.")
                           .arg(unsaved)
                           .arg(reason));
    laNotSaved_->show();
}

// Returns the text exactly as typed, untrimmed and in Unicode; the caller converts it to
// Windows-1252 before judging.
QString TPracticeQuestionPage::typedAnswer() const {
    return edAnswer_->text();
}

// Tests the index first, because the data of an empty selection would convert to 0 and couldn't be
// told from a real tense numbered 0.
std::int8_t TPracticeQuestionPage::chosenTense() const {
    return cbAnswerTense_->currentIndex() < 0
               ? std::int8_t(-1)
               : static_cast<std::int8_t>(cbAnswerTense_->currentData().toInt());
}

// The same test matters here, since person 0 is a real entry in the list.
std::int8_t TPracticeQuestionPage::chosenPerson() const {
    return cbAnswerPerson_->currentIndex() < 0
               ? std::int8_t(-1)
               : static_cast<std::int8_t>(cbAnswerPerson_->currentData().toInt());
}
