// The Spanish edit box on its own: accent keys, the keys that keep their
// meaning, insertion at the remembered caret, and the refusal of what the
// verb file cannot hold.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "gui/common/Cp1252Validator.h"
#include "gui/common/SpanishEdit.h"
#include "support/GuiTestSupport.h"

namespace {

// A window with the Spanish box over a plain box, shown and active so that
// focus and shortcuts behave as on a desktop.
struct tEditWindow {
    // Declared first, so it is built before the two initialisers below pass its address as parent.
    // As the parent it also owns both boxes and deletes them with itself, which is why no test
    // deletes anything.
    QWidget window;
    TSpanishEdit* spanish = new TSpanishEdit(&window);
    QLineEdit* other = new QLineEdit(&window);

    tEditWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(spanish);
        layout->addWidget(other);
        // The box owns its validator through the parent argument. The plain box gets none, so the
        // two differ in what they accept as well as in their keys.
        spanish->setValidator(new TCp1252Validator(spanish));
        window.show();
        window.activateWindow();
    }

    // Showing and activating a window only asks the window system for it. Before the window is
    // active, setFocus merely marks the box as the one to get the focus, so hasFocus is read after
    // the wait. False means the wait timed out or the focus went elsewhere, and the callers stop
    // the test on it.
    bool focusSpanish() {
        spanish->setFocus();
        return QTest::qWaitForWindowActive(&window) && spanish->hasFocus();
    }
};

// Takes a single UTF-16 unit, enough for the accented letters used here. A character outside the
// basic plane, such as an emoji, needs two units and cannot pass through this.
QString letter(char16_t code) {
    return QString(QChar(code));
}

} // namespace

// Each test builds its own tEditWindow, so text, caret and focus start fresh. The clipboard
// belongs to the whole process and carries over, so a test that pastes fills it first. Qt Test
// pairs a slot with the _data slot of the same name and runs it once for each row.
class TestSpanishEdit : public QObject {
    Q_OBJECT

  private slots:
    void accentKeys_data();
    void accentKeys();
    void accentKeysFromRealServer();
    void accentKeysBeatWindowShortcuts();
    void otherCombinationsHaveNoLetter_data();
    void otherCombinationsHaveNoLetter();
    void clipboardAndUndoKeepTheirMeaning();
    void tabMovesFocus();
    void shiftDownFollowsLatestKey();
    void insertReplacesRememberedSelection();
    void insertAtRememberedCaret();
    void insertAfterTextWrittenFromOutside();
    void refusesWhatTheFileCannotHold_data();
    void refusesWhatTheFileCannotHold();
    void pastedTextLosesItsEndBlanks_data();
    void pastedTextLosesItsEndBlanks();
    void typedBlanksStay();
    void refusalShowsANoteUnderTheBox();
};

// Six keys, each with and without Shift, make twelve rows. Shift matters for U alone: Ctrl+U gives
// ú and Ctrl+Shift+U gives ü, while Ctrl+A and Ctrl+Shift+A both give á.
void TestSpanishEdit::accentKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("expected");
    const struct {
        const char* name;
        Qt::Key key;
        char16_t letter;
        char16_t shiftedLetter;
    } rows[] = {
        {"A", Qt::Key_A, u'\u00E1', u'\u00E1'}, {"E", Qt::Key_E, u'\u00E9', u'\u00E9'},
        {"I", Qt::Key_I, u'\u00ED', u'\u00ED'}, {"N", Qt::Key_N, u'\u00F1', u'\u00F1'},
        {"O", Qt::Key_O, u'\u00F3', u'\u00F3'}, {"U", Qt::Key_U, u'\u00FA', u'\u00FC'},
    };
    for (const auto& row : rows) {
        QTest::addRow("ctrl+%s", row.name) << int(row.key) << false << letter(row.letter);
        QTest::addRow("ctrl+shift+%s", row.name)
            << int(row.key) << true << letter(row.shiftedLetter);
    }
}

// Typed after existing text: Ctrl+A must not select it, Ctrl+U must not
// delete the line.
void TestSpanishEdit::accentKeys() {
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QString, expected);
    tEditWindow w;
    QVERIFY(w.focusSpanish());
    QTest::keyClicks(w.spanish, QStringLiteral("ab"));
    const Qt::KeyboardModifiers modifiers =
        shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    QTest::keyClick(w.spanish, Qt::Key(key), modifiers);
    QCOMPARE(w.spanish->text(), QStringLiteral("ab") + expected);
    // The text alone would not show a select-all that ran after the letter went in, so the
    // selection is checked too.
    QVERIFY(!w.spanish->hasSelectedText());
}

// An X server delivers Ctrl+A and Ctrl+U with the control characters 1 and
// 21 as their text.
void TestSpanishEdit::accentKeysFromRealServer() {
    tEditWindow w;
    QVERIFY(w.focusSpanish());
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        char16_t text;
    } presses[] = {
        {Qt::Key_A, Qt::ControlModifier, 1},
        {Qt::Key_U, Qt::ControlModifier, 21},
        {Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier, 21},
    };
    // sendKeyEvent lets the test choose the text of the event, which keyClick would derive from
    // the key. The box therefore has to go by key and modifiers and ignore the control character.
    for (const auto& press : presses)
        QTest::sendKeyEvent(QTest::Click, w.spanish, press.key, QString(QChar(press.text)),
                            press.modifiers);
    // The presses go into one box without clearing it, so the result must be á, ú, ü in that
    // order. A deleted line, a replaced selection or a stray control character would each change
    // the string.
    QCOMPARE(w.spanish->text(), QStringLiteral("\u00E1\u00FA\u00FC"));
}

// Before Qt fires a shortcut it offers the key to the focused widget as a shortcut override. If
// the widget claims it, the key arrives as an ordinary press, and that is how the box can win over
// an action of its window.
void TestSpanishEdit::accentKeysBeatWindowShortcuts() {
    tEditWindow w;
    auto* selectAll = new QAction(&w.window);
    // The action is bound to Ctrl+N, one of the accent keys. Its default context is the window it
    // is added to, so it can fire whichever of the two boxes has the focus.
    selectAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    w.window.addAction(selectAll);
    QSignalSpy triggered(selectAll, &QAction::triggered);
    QVERIFY(w.focusSpanish());
    QTest::keyClick(w.spanish, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(w.spanish->text(), letter(u'\u00F1'));
    QCOMPARE(triggered.count(), 0);
    // The plain box has no accent meaning: there the shortcut wins.
    w.other->setFocus();
    QTest::keyClick(w.other, Qt::Key_N, Qt::ControlModifier);
    // The spy counts from its creation, so one means that this press fired the action and the
    // earlier press in the Spanish box did not.
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(w.other->text(), QString());
}

// Control alone or with Shift is what selects an accent, so A with no modifier, with Shift only,
// or with Ctrl+Alt must give nothing. On Windows AltGr arrives as Ctrl+Alt, so claiming that pair
// would take characters away from some keyboard layouts.
void TestSpanishEdit::otherCombinationsHaveNoLetter_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("plain a") << int(Qt::Key_A) << int(Qt::NoModifier);
    QTest::newRow("shift a") << int(Qt::Key_A) << int(Qt::ShiftModifier);
    QTest::newRow("ctrl+alt a") << int(Qt::Key_A) << int(Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("ctrl+b") << int(Qt::Key_B) << int(Qt::ControlModifier);
    QTest::newRow("ctrl+c") << int(Qt::Key_C) << int(Qt::ControlModifier);
    QTest::newRow("ctrl+v") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("ctrl+x") << int(Qt::Key_X) << int(Qt::ControlModifier);
    QTest::newRow("ctrl+z") << int(Qt::Key_Z) << int(Qt::ControlModifier);
    QTest::newRow("tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
}

void TestSpanishEdit::otherCombinationsHaveNoLetter() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // The lookup is static and needs no box. A null QChar is its answer for a key that has no
    // letter, leaving the key to its usual meaning.
    QVERIFY(TSpanishEdit::accentedLetterFor(key, Qt::KeyboardModifiers(modifiers)).isNull());
}

void TestSpanishEdit::clipboardAndUndoKeepTheirMeaning() {
    tEditWindow w;
    QVERIFY(w.focusSpanish());
    QTest::keyClicks(w.spanish, QStringLiteral("comer"));
    w.spanish->setSelection(0, 3);
    QTest::keyClick(w.spanish, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("com"));
    QTest::keyClick(w.spanish, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(w.spanish->text(), QStringLiteral("er"));
    // The cut leaves the caret at 0, in front of "er". Without this step the paste would give
    // "comer" again instead of "ercom", and the test could not tell a paste from an undone cut.
    w.spanish->end(false);
    QTest::keyClick(w.spanish, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.spanish->text(), QStringLiteral("ercom"));
    QTest::keyClick(w.spanish, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.spanish->text(), QStringLiteral("er"));
}

void TestSpanishEdit::tabMovesFocus() {
    tEditWindow w;
    QVERIFY(w.focusSpanish());
    QTest::keyClicks(w.spanish, QStringLiteral("ir"));
    QTest::keyClick(w.spanish, Qt::Key_Tab);
    // Tab order follows creation order, so the plain box comes next. A tab character can be stored
    // by this box when pasted, so the unchanged texts below show that the key moved the focus and
    // typed nothing.
    QVERIFY(w.other->hasFocus());
    QCOMPARE(w.spanish->text(), QStringLiteral("ir"));
    QCOMPARE(w.other->text(), QString());
}

void TestSpanishEdit::shiftDownFollowsLatestKey() {
    tEditWindow w;
    QVERIFY(w.focusSpanish());
    QVERIFY(!w.spanish->shiftDown());
    QTest::keyClick(w.spanish, Qt::Key_Home, Qt::ShiftModifier);
    // Read after the click has ended: the answer lasts until another key arrives, here Left
    // without Shift.
    QVERIFY(w.spanish->shiftDown());
    QTest::keyClick(w.spanish, Qt::Key_Left);
    QVERIFY(!w.spanish->shiftDown());
}

void TestSpanishEdit::insertReplacesRememberedSelection() {
    tEditWindow w;
    QVERIFY(w.focusSpanish());
    QTest::keyClicks(w.spanish, QStringLiteral("cosa"));
    // Selects the o of "cosa". QLineEdit drops its selection when the focus moves to another
    // widget, so the box has to remember start 1 and length 1 by itself for the insertion below to
    // replace that letter.
    w.spanish->setSelection(1, 1);
    w.other->setFocus();
    QVERIFY(w.other->hasFocus());
    w.spanish->insertAtLastCaret(letter(u'\u00F3'));
    QCOMPARE(w.spanish->text(), QStringLiteral("c\u00F3sa"));
    QVERIFY(w.other->hasFocus());
    // The next letter follows the first, the selection being used up.
    w.spanish->insertAtLastCaret(QStringLiteral("x"));
    QCOMPARE(w.spanish->text(), QStringLiteral("c\u00F3xsa"));
}

void TestSpanishEdit::insertAtRememberedCaret() {
    tEditWindow w;
    QVERIFY(w.focusSpanish());
    QTest::keyClicks(w.spanish, QStringLiteral("nino"));
    // With the caret at 2 and nothing selected, the letter goes between "ni" and "no" and replaces
    // nothing, giving "niñno".
    w.spanish->setCursorPosition(2);
    w.other->setFocus();
    w.spanish->insertAtLastCaret(letter(u'\u00F1'));
    QCOMPARE(w.spanish->text(), QStringLiteral("ni\u00F1no"));
}

// Text written from outside replaces whatever was selected, so the old
// selection must not come back.
void TestSpanishEdit::insertAfterTextWrittenFromOutside() {
    tEditWindow w;
    QVERIFY(w.focusSpanish());
    QTest::keyClicks(w.spanish, QStringLiteral("abcdef"));
    w.spanish->setSelection(2, 3);
    w.other->setFocus();
    // setText leaves the caret at the end, here 2. The remembered range started at 2 and was 3
    // long, which reaches past the new two-letter text, so it has to be dropped and the x
    // appended.
    w.spanish->setText(QStringLiteral("ab"));
    w.spanish->insertAtLastCaret(QStringLiteral("x"));
    QCOMPARE(w.spanish->text(), QStringLiteral("abx"));
}

// What counts is whether code page 1252 has the character, not how large its Unicode value is: the
// euro sign is U+20AC yet fits in byte 0x80. One bad character refuses the whole text, as "ab"
// with a Cyrillic letter shows. Line breaks and NUL are refused although they are single bytes.
void TestSpanishEdit::refusesWhatTheFileCannotHold_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("spanish letters") << QStringLiteral("\u00F1and\u00FA") << true;
    QTest::newRow("euro sign (0x80)") << QStringLiteral("\u20AC") << true;
    QTest::newRow("curly quote (0x93)") << QStringLiteral("\u201C") << true;
    QTest::newRow("tab") << QStringLiteral("a\tb") << true;
    QTest::newRow("greek omega") << QStringLiteral("\u03A9") << false;
    QTest::newRow("mixed with cyrillic") << QStringLiteral("ab\u0416") << false;
    QTest::newRow("emoji") << QStringLiteral("\U0001F600") << false;
    QTest::newRow("line feed") << QStringLiteral("a\nb") << false;
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << false;
    QTest::newRow("nul") << QString(QChar(0)) << false;
}

// Pasted or typed, a refused text leaves the box as it was: nothing is
// converted into something else.
void TestSpanishEdit::refusesWhatTheFileCannotHold() {
    QFETCH(QString, pasted);
    QFETCH(bool, accepted);
    tEditWindow w;
    QVERIFY(w.focusSpanish());
    QTest::keyClicks(w.spanish, QStringLiteral("ir"));
    // With the caret in front of "ir", an accepted paste must come out as the pasted text followed
    // by "ir".
    w.spanish->setCursorPosition(0);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(w.spanish, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.spanish->text(), accepted ? pasted + QStringLiteral("ir") : QStringLiteral("ir"));

    w.spanish->setText(QStringLiteral("ir"));
    // The second way in is a key event that carries the whole string as its text, so even the two
    // units of the emoji arrive together. setText left the caret at the end, hence endsWith here,
    // where the paste stood in front.
    QTest::sendKeyEvent(QTest::Click, w.spanish, Qt::Key_unknown, pasted, Qt::NoModifier);
    QCOMPARE(w.spanish->text().endsWith(pasted), accepted);
    // The static check must give the same verdict as the two routes through the box.
    QCOMPARE(TCp1252Validator::canStore(pasted), accepted);
}

void TestSpanishEdit::pastedTextLosesItsEndBlanks_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::newRow("line feed at the end") << "" << 0 << "hablar\n"
                                          << "hablar";
    QTest::newRow("CR LF at the end") << "" << 0 << "hablar\r\n"
                                      << "hablar";
    QTest::newRow("line breaks at both ends") << "" << 0 << "\n\nhablar\n"
                                              << "hablar";
    QTest::newRow("blanks at both ends") << "" << 0 << "  hablar \t"
                                         << "hablar";
    QTest::newRow("no-break spaces") << "" << 0 << "\u00A0hablar\u00A0"
                                     << "hablar";
    QTest::newRow("into the text") << "ir" << 0 << "sal\r\n"
                                   << "salir";
    // Only the ends of the pasted piece are trimmed, not the joined text: " ir\n" becomes "ir" and
    // follows "sal" directly.
    QTest::newRow("at the end of the text") << "sal" << 3 << " ir\n"
                                            << "salir";
    QTest::newRow("inner blanks stay") << "" << 0 << " be able\n"
                                       << "be able";
    // Trimming takes the last line break and leaves "a\nb". The break inside remains, so the paste
    // is refused as a whole and "ir" stays.
    QTest::newRow("inner line break refused") << "ir" << 0 << "a\nb\n"
                                              << "ir";
    // Nothing is left after trimming, so the paste inserts an empty text.
    QTest::newRow("only a line break") << "ir" << 2 << "\n"
                                       << "ir";
}

// A copied line brings its line break along: the paste loses it, and the
// blanks at its ends, instead of being refused.
void TestSpanishEdit::pastedTextLosesItsEndBlanks() {
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    tEditWindow w;
    QVERIFY(w.focusSpanish());
    w.spanish->setText(before);
    // Must follow setText, which moves the caret to the end.
    w.spanish->setCursorPosition(caret);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(w.spanish, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.spanish->text(), after);
}

// Trimming belongs to pasting only. If typed text were trimmed too, the blank after "be" would
// vanish before "able" could follow it.
void TestSpanishEdit::typedBlanksStay() {
    tEditWindow w;
    QVERIFY(w.focusSpanish());
    QTest::keyClicks(w.spanish, QStringLiteral(" be able "));
    QCOMPARE(w.spanish->text(), QStringLiteral(" be able "));
}

// What the file cannot hold is refused in plain sight: a note under the box
// names it, until the box next changes.
void TestSpanishEdit::refusalShowsANoteUnderTheBox() {
    tEditWindow w;
    // The note is looked up below as the name of the box plus "Refused", so the box needs its name
    // before the refusal happens.
    w.spanish->setObjectName(QStringLiteral("edBox"));
    QVERIFY(w.focusSpanish());
    QTest::keyClicks(w.spanish, QStringLiteral("ir"));
    QApplication::clipboard()->setText(QStringLiteral("\u03A9"));
    QTest::keyClick(w.spanish, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.spanish->text(), QStringLiteral("ir"));
    auto* note = w.window.findChild<QLabel*>(QStringLiteral("edBoxRefused"));
    QVERIFY(note != nullptr);
    QVERIFY(note->isVisible());
    QVERIFY2(note->text().contains(QStringLiteral("\u03A9")), qPrintable(note->text()));
    // QRect's bottom is y + height - 1, the last row inside the box. For a box at y 10 and 20 high
    // it is 29, so the note must start at 30, touching the box without covering it.
    QCOMPARE(note->y(), w.spanish->geometry().bottom() + 1);

    QTest::keyClick(w.spanish, Qt::Key_A);
    QCOMPARE(w.spanish->text(), QStringLiteral("ira"));
    // The accepted letter is the change that ends the note. The label is hidden rather than
    // deleted, since the same pointer is still read here.
    QVERIFY(!note->isVisible());
}

QUELVORA_GUI_TEST_MAIN(TestSpanishEdit)
#include "test_spanishedit.moc"
