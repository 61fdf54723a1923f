#pragma once
// Keeps an edit box to what the verb file can hold: characters of the
// Windows-1252 code page, without line breaks or NUL. A text pasted into
// the box with the focus loses the blanks and line breaks at its own ends (as a copied line
// brings them along); anything else the file cannot hold is refused whole,
// never turned into something else, and a note under the box says what was
// refused, so what the user sees is what gets saved.

#include <QPointer>
#include <QString>
#include <QValidator>

class QLabel;
class QLineEdit;
class QTimer;

class TCp1252Validator : public QValidator {
    Q_OBJECT

  public:
    // Given its box as parent, it watches the box's text and shows its notes
    // beside it; with another parent it only validates.
    explicit TCp1252Validator(QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;

    // True when every character of text can be stored in the verb file.
    static bool canStore(const QString& text);
    // What a box refuses in text: empty when it can hold it, otherwise a
    // sentence for the user.
    static QString refusal(const QString& text);

    // The note under the box (created on the first refusal), for tests.
    QLabel* note() const;

  private:
    void showNote(const QString& text) const;

    QLineEdit* box_ = nullptr;
    // The box's text as last accepted: what a paste is inserted into.
    QString accepted_;
    mutable QPointer<QLabel> note_;
    QTimer* noteTimer_ = nullptr;
};
