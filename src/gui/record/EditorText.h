#pragma once
// The passage of a box's text to and from a record's Windows-1252 fields.
// The editor controller normalises what it is given.

#include <QLineEdit>

#include <string>

#include "gui/common/TextCodec.h"

inline std::string boxText(const QLineEdit& box) {
    return toCp1252(box.text());
}

inline void setBoxText(QLineEdit& box, const std::string& text) {
    box.setText(fromCp1252(text));
}
