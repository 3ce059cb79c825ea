#pragma once

#include <QString>

#include <string>

namespace zsf {

// Windows-1252 bytes of the core to and from Qt's Unicode strings.
QString QText(const std::string& cp1252);
std::string Cp1252Text(const QString& text);

} // namespace zsf
