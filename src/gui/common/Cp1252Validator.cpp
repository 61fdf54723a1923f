#include "gui/common/Cp1252Validator.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

#include "conjugation/Codepage.h"
#include "conjugation/ComplexVerb.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "lexicon/search/FormSearch.h"

namespace {

// A line of the verb file ends at a line feed, the reader drops a carriage
// return before it, and the writer's C strings end at NUL.
bool breaksTheLine(char32_t codePoint) {
    return codePoint == U'\0' || codePoint == U'\n' || codePoint == U'\r';
}

// What counts as a blank at the ends of a pasted text: controls, spaces and
// the no-break space.
bool isBlank(QChar c) {
    return c.unicode() <= 0x20 || c.unicode() == 0xA0;
}

constexpr int noteMilliseconds = 5000;

// Where input differs from before, as [start, end) of input: the stretch
// between what the two share at their beginnings and at their ends.
std::pair<qsizetype, qsizetype> insertedPart(const QString& before, const QString& input) {
    const qsizetype shorter = std::min(before.size(), input.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == input[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == input[input.size() - 1 - suffix])
        ++suffix;
    return {prefix, input.size() - suffix};
}

} // namespace

TCp1252Validator::TCp1252Validator(QObject* parent)
    : QValidator(parent), box_(qobject_cast<QLineEdit*>(parent)) {
    if (box_ == nullptr)
        return;
    accepted_ = box_->text();
    connect(box_, &QLineEdit::textChanged, this, [this](const QString& text) {
        accepted_ = text;
        if (note_)
            note_->hide();
    });
    noteTimer_ = new QTimer(this);
    noteTimer_->setSingleShot(true);
    noteTimer_->setInterval(noteMilliseconds);
    connect(noteTimer_, &QTimer::timeout, this, [this] {
        if (note_)
            note_->hide();
    });
}

QValidator::State TCp1252Validator::validate(QString& input, int& position) const {
    // More than one character at once, in the box with the focus, is a
    // paste: its own blanks and line breaks at either end go. A key adds one
    // character, so a typed blank stays where it is typed; and the program's
    // own writes (a record shown) are never changed.
    if (box_ != nullptr && box_->hasFocus()) {
        auto [start, end] = insertedPart(accepted_, input);
        if (end - start > 1) {
            qsizetype first = start;
            qsizetype last = end;
            while (first < last && isBlank(input[first]))
                ++first;
            while (last > first && isBlank(input[last - 1]))
                --last;
            if (first != start || last != end) {
                input = input.left(start) + input.mid(first, last - first) + input.mid(end);
                position = static_cast<int>(start + (last - first));
            }
        }
    }
    const QString refused = refusal(input);
    if (refused.isEmpty())
        return Acceptable;
    showNote(refused);
    return Invalid;
}

bool TCp1252Validator::canStore(const QString& text) {
    return refusal(text).isEmpty();
}

QString TCp1252Validator::refusal(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate half is never a Windows-1252 character.
        const char32_t codePoint = text[i].unicode();
        if (breaksTheLine(codePoint))
            return codePoint == U'\0' ? tr("Not accepted: a NUL character.")
                                      : tr("Not accepted: a line break inside.");
        if (cp1252ByteOf(codePoint) < 0) {
            const bool pair = text[i].isHighSurrogate() && i + 1 < text.size();
            return tr("Not accepted: '%1' cannot be kept in lexidata.dat.")
                .arg(text.mid(i, pair ? 2 : 1));
        }
    }
    return {};
}

QLabel* TCp1252Validator::note() const {
    return note_;
}

// A pale note just under the box, over whatever lies there, until the box
// next changes or a few seconds pass.
void TCp1252Validator::showNote(const QString& text) const {
    if (box_ == nullptr || box_->parentWidget() == nullptr)
        return;
    if (!note_) {
        note_ = new QLabel(box_->parentWidget());
        note_->setObjectName(box_->objectName() + QStringLiteral("Refused"));
        note_->setAutoFillBackground(true);
        note_->setFrameShape(QFrame::Box);
        QPalette palette = note_->palette();
        palette.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
        palette.setColor(QPalette::WindowText, Qt::black);
        note_->setPalette(palette);
    }
    note_->setText(text);
    note_->adjustSize();
    const int right = box_->parentWidget()->width() - 2;
    note_->move(std::max(0, std::min(box_->x(), right - note_->width())),
                box_->geometry().bottom() + 1);
    note_->raise();
    note_->show();
    noteTimer_->start();
}
