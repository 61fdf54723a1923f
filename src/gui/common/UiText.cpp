#include "gui/common/UiText.h"

#include <QCoreApplication>

QString uiText(tTextId id) {
    return QCoreApplication::translate(TEXTS_CONTEXT, englishText(id));
}
