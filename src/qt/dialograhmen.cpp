#include "qt/dialograhmen.h"

#include "qt/qtext.h"
#include "storage/cp1252.h"

#include <QDialog>

namespace zsf {
namespace {

QDialog* Dialog(QWidget* besitzer, const char* titel, int breite, int hoehe) {
    auto* dialog = new QDialog(besitzer, Qt::Dialog | Qt::WindowTitleHint |
                                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setWindowTitle(QText(Cp1252(titel)));
    dialog->setFixedSize(breite, hoehe);
    dialog->setModal(true);
    return dialog;
}

} // namespace

Dialoge DialogeAnlegen(QWidget* besitzer) {
    Dialoge d;
    d.info = Dialog(besitzer, "Zsf-Ergebnisse Info", 758, 388);
    d.einstellungen = Dialog(besitzer, "Zsf-Ergebnisse Einstellungen", 472, 103);
    d.download = Dialog(besitzer, "Download der Daten des Wettkampfleiters", 405, 98);
    d.schrift = Dialog(besitzer, "Schriftgrösse", 198, 124);
    return d;
}

} // namespace zsf
