#pragma once
// Keeps an edit box to what the verb file can hold: characters of the
// Windows-1252 code page, without line breaks or NUL. Anything else is
// refused whole (typed, pasted or dropped), never turned into something else,
// so what the user sees is what gets saved.

#include <QValidator>

class TCp1252Validator : public QValidator {
    Q_OBJECT

  public:
    explicit TCp1252Validator(QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;

    // True when every character of text can be stored in the verb file.
    static bool canStore(const QString& text);
};
