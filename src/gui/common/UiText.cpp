/*
 * Translates a text by its English and fills its places in order, each arg() taking the
 * lowest-numbered one still open.
 */
#include "gui/common/UiText.h"

#include <QCoreApplication>

#include "gui/common/TextCodec.h"

QString uiText(tTextId id) {
    return QCoreApplication::translate(TEXTS_CONTEXT, englishText(id));
}

QString uiText(const tFilledText& text) {
    if (text.empty())
        return QString();
    QString out = uiText(text.id);
    for (const tTextArg& arg : text.args)
        out = out.arg(arg.isText ? uiText(arg.id) : fromCp1252(arg.words));
    return out;
}
