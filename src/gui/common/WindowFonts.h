#pragma once
// The fonts the windows were designed with, mapped to the nearest family
// that is installed here (for example "MS Sans Serif" to DejaVu Sans).

#include <QFont>

// The font of the family at the given pixel size, or of the first installed
// stand-in for it.
QFont windowFont(const QString& family, int pixelSize);

// The same at the design's pixel size, scaled as the application's font is
// to the desktop's: a user who asks for larger text gets larger windows.
QFont scaledWindowFont(const QString& family, int designPixelSize);
