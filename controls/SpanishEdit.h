#pragma once
// A single-line edit box that turns Ctrl+letter combinations into the
// Spanish letters an English keyboard lacks: Ctrl+A á, Ctrl+E é, Ctrl+I í,
// Ctrl+N ñ, Ctrl+O ó, Ctrl+U ú and Ctrl+Shift+U ü (Shift with the others
// changes nothing). Every other key, Ctrl+C/V/X/Z and Tab included, keeps
// its usual meaning.

#include <QLineEdit>

// The letters the buttons beside a Spanish box insert, in button order: the
// letter's Windows-1252 code and the keys that type it in the box.
struct tAccentKey {
    int letter;
    const char* keys;
};
inline constexpr tAccentKey accentKeys[] = {
    {225, "Ctrl+A"}, {233, "Ctrl+E"}, {237, "Ctrl+I"},       {241, "Ctrl+N"},
    {243, "Ctrl+O"}, {250, "Ctrl+U"}, {252, "Ctrl+Shift+U"},
};

class TSpanishEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit TSpanishEdit(QWidget* parent = nullptr);

    // The letter that a key with these modifiers stands for, or a null QChar.
    // Decided by the key and the modifiers, never by the event's text: a real
    // X server delivers control characters there, a synthetic event the letter.
    static QChar accentedLetterFor(int key, Qt::KeyboardModifiers modifiers);

    // Replaces the selection the box had when it last held the focus (or
    // inserts at its caret), wherever the focus is now. Used by the letter
    // buttons, which never take the focus.
    void insertAtLastCaret(const QString& text);

    // Whether Shift was held at the most recent key press.
    bool shiftDown() const { return shiftDown_; }

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void forgetSavedSelection();

    bool shiftDown_ = false;
    // A line edit drops its selection when it loses the focus; this is the
    // selection it had then (start -1: none, insert at the caret).
    int savedSelectionStart_ = -1;
    int savedSelectionLength_ = 0;
};
