/*
 * Places text on the system clipboard after QText has turned it into Unicode.
 */
#include "qt/qt_zwischenablage.h"

#include "qt/qtext.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zsf {

void QtZwischenablage::TextSetzen(const std::string& text) {
    QGuiApplication::clipboard()->setText(QText(text), QClipboard::Clipboard);
}

} // namespace zsf
