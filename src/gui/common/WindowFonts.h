#pragma once
// The fonts the windows were designed with, mapped to the nearest family
// that is installed here (for example "MS Sans Serif" to DejaVu Sans).

#include <QFont>

// The font of the family at the given pixel size, or of the first installed
// stand-in for it.
QFont windowFont(const QString& family, int pixelSize);
