/*
 * Converts between Windows-1252 and QString, with UTF-8 as the step between.
 */
#include "qt/qtext.h"

#include "storage/cp1252.h"

namespace zsf {

QString QText(const std::string& cp1252) {
    return QString::fromStdString(Utf8(cp1252));
}

std::string Cp1252Text(const QString& text) {
    return Cp1252(text.toStdString());
}

} // namespace zsf
