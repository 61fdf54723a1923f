#pragma once
// The one place where text crosses between the engine's Windows-1252 bytes
// and Qt's strings. The bytes 0x80..0x9F follow the engine's own table; every
// other byte is its Latin-1 character, whatever codecs the Qt build offers.

#include <QString>

#include <string>

QString fromCp1252(const std::string& text);

// Characters that Windows-1252 cannot hold become '?'.
std::string toCp1252(const QString& text);
