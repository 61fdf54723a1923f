#pragma once
// Small helpers shared by the editor tabs of the main window: the gate of
// every editor handler, the passage of a box's text to and from a record,
// and the look of the tabs' group boxes.

#include <QLineEdit>

#include <string>

#include "EnglishForms.h"
#include "TextCodec.h"
#include "quelvo1.h"

// The record an editor handler may change: none while the window writes the
// controls itself, or when no row with a record is selected.
inline tVerbContainer* editableRecord(const TMain& window) {
    return window.updating ? nullptr : window.selectedRecord();
}

// The box's text as it is compared with and stored into the record.
inline std::string normalisedBoxText(const QLineEdit& box) {
    return normaliseEditorText(toCp1252(box.text()));
}

inline void setBoxText(QLineEdit& box, const std::string& text) {
    box.setText(fromCp1252(text));
}
