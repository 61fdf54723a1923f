#pragma once
// A practised tense's caption as the window shows it, translated.

#include <QString>

#include <cstdint>

#include "gui/common/UiText.h"
#include "practice/PracticeCards.h"

// Empty for a tense not practised.
inline QString practiceTenseName(std::int8_t tense) {
    const tPracticeTense* const entry = practiceTenseOf(tense);
    return entry != nullptr ? uiText(entry->caption) : QString();
}
