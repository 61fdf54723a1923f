#pragma once
// A single-line edit box that turns Ctrl+letter combinations into the
// Spanish letters an English keyboard lacks: Ctrl+A á, Ctrl+E é, Ctrl+I í,
// Ctrl+N ñ, Ctrl+O ó, Ctrl+U ú and Ctrl+Shift+U ü (Shift with the others
// changes nothing). Every other key, Ctrl+C/V/X/Z and Tab included, keeps
// its usual meaning.

#include <QLineEdit>

#include <Qt>

// The Spanish letters of the box, in the order of the buttons beside it: the
// key typed with Ctrl (and Shift for shifted), the letter, and the keys as
// a button's tool tip names them.
struct tAccentKey {
    int key;
    char16_t letter;
    bool shifted;
    const char* keys;
};
inline constexpr tAccentKey accentKeys[] = {
    {Qt::Key_A, u'\u00E1', false, "Ctrl+A"},      // á
    {Qt::Key_E, u'\u00E9', false, "Ctrl+E"},      // é
    {Qt::Key_I, u'\u00ED', false, "Ctrl+I"},      // í
    {Qt::Key_N, u'\u00F1', false, "Ctrl+N"},      // ñ
    {Qt::Key_O, u'\u00F3', false, "Ctrl+O"},      // ó
    {Qt::Key_U, u'\u00FA', false, "Ctrl+U"},      // ú
    {Qt::Key_U, u'\u00FC', true, "Ctrl+Shift+U"}, // ü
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
