#pragma once
// A single-line edit box that turns Ctrl+letter combinations into the
// Spanish letters an English keyboard lacks.

#include <QLineEdit>

class TSpanishEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TSpanishEdit(QWidget* parent = nullptr);
};
