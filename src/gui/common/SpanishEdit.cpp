/*
 * Types accented letters from key combinations and remembers the selection while the focus is
 * elsewhere. A combination is first claimed in event, then arrives in keyPressEvent, and both ask
 * accentedLetterFor, so they agree on what counts. focusOutEvent saves the selection and
 * insertAtLastCaret uses it once; regaining the focus, or a text change without it, discards it.
 */
#include "gui/common/SpanishEdit.h"

#include <QKeyEvent>

namespace {

constexpr Qt::KeyboardModifiers relevantModifiers =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

TSpanishEdit::TSpanishEdit(QWidget* parent) : QLineEdit(parent) {
    // Text written from outside while the box has no focus makes the
    // remembered selection meaningless.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!hasFocus())
            forgetSavedSelection();
    });
}

QChar TSpanishEdit::accentedLetterFor(int key, Qt::KeyboardModifiers modifiers) {
    // Other bits, such as the keypad's, are masked off so that they don't spoil the exact
    // comparisons; Alt or Meta held with Ctrl still rules a letter out.
    const Qt::KeyboardModifiers held = modifiers & relevantModifiers;
    const bool shifted = held == (Qt::ControlModifier | Qt::ShiftModifier);
    if (held != Qt::ControlModifier && !shifted)
        return QChar();
    // Shift changes only the keys that have a shifted letter of their own.
    QChar letter;
    // Ctrl+Shift+U passes ú, keeping it as a fallback, and returns at ü. Ctrl+Shift+A finds no
    // shifted entry and ends with the fallback á. A key outside the table leaves letter null.
    for (const tAccentKey& accent : accentKeys) {
        if (accent.key != key)
            continue;
        if (accent.shifted == shifted)
            return QChar(accent.letter);
        if (!accent.shifted)
            letter = QChar(accent.letter);
    }
    return letter;
}

bool TSpanishEdit::event(QEvent* event) {
    // Claim the combinations before any shortcut (the line edit's own
    // select-all and delete-line bindings included) can take them.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!accentedLetterFor(key->key(), key->modifiers()).isNull()) {
            // Accepting the override makes Qt send the key on as a normal key press; the letter is
            // inserted there, not here.
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TSpanishEdit::keyPressEvent(QKeyEvent* event) {
    // Set before the early return, so ordinary keys update it too.
    shiftDown_ = event->modifiers().testFlag(Qt::ShiftModifier);
    const QChar letter = accentedLetterFor(event->key(), event->modifiers());
    if (letter.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    insert(QString(letter));
    event->accept();
}

void TSpanishEdit::focusInEvent(QFocusEvent* event) {
    forgetSavedSelection();
    QLineEdit::focusInEvent(event);
}

void TSpanishEdit::focusOutEvent(QFocusEvent* event) {
    // Read before the base class handles the event, while the selection still exists.
    if (hasSelectedText()) {
        savedSelectionStart_ = selectionStart();
        savedSelectionLength_ = static_cast<int>(selectedText().size());
    } else {
        forgetSavedSelection();
    }
    QLineEdit::focusOutEvent(event);
}

void TSpanishEdit::insertAtLastCaret(const QString& text) {
    // The range must still fit: start 2 with length 3 needs a text of at least 5 characters.
    const bool restorable = !hasFocus() && savedSelectionStart_ >= 0 &&
                            savedSelectionStart_ + savedSelectionLength_ <= this->text().size();
    if (restorable)
        setSelection(savedSelectionStart_, savedSelectionLength_);
    // The range describes the text before the insertion, so a second letter button inserts at the
    // caret, after the first letter.
    forgetSavedSelection();
    insert(text);
}

void TSpanishEdit::forgetSavedSelection() {
    savedSelectionStart_ = -1;
    savedSelectionLength_ = 0;
}
