/*
 * Constructs the edit box by handing its parent to QLineEdit.
 */
#include "SpanishEdit.h"

TSpanishEdit::TSpanishEdit(QWidget* parent) : QLineEdit(parent) {}
