#pragma once
// The window's form of a text from the table of texts (conjugation/Texts.h):
// its translation in the "Quelvora::Texts" context, or the English.

#include <QString>

#include "conjugation/Texts.h"

QString uiText(tTextId id);

// The same with its places filled, each place's text translated too; the
// words of a record stand as they are. Empty for an empty text.
QString uiText(const tFilledText& text);
