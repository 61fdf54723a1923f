#pragma once
// The window's form of a text from the table of texts (conjugation/Texts.h):
// its translation in the "Quelvora::Texts" context, or the English.

#include <QString>

#include "conjugation/Texts.h"

QString uiText(tTextId id);
