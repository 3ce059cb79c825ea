/*
 * Puts message boxes, the mouse pointer and the file dialogs of the program onto Qt. Text from the
 * core goes through QText into a dialog, and a chosen file or folder comes back as a filesystem
 * path, or as nullopt if the user backs out. Boxes and dialogs are modal: the call blocks in a
 * nested event loop until it is answered, with the owner set beforehand as parent. The pointer
 * keeps no state of its own but reads it from Qt's override cursor.
 */
#include "qt/qt_plattform.h"

#include "qt/qtext.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace zsf {
namespace {

QMessageBox::Icon Symbol(Meldungssymbol symbol) {
    switch (symbol) {
    case Meldungssymbol::Information:
        return QMessageBox::Information;
    case Meldungssymbol::Fehler:
        return QMessageBox::Critical;
    case Meldungssymbol::Warnung:
        return QMessageBox::Warning;
    case Meldungssymbol::Frage:
        return QMessageBox::Question;
    case Meldungssymbol::Keins:
        break;
    }
    return QMessageBox::NoIcon;
}

// "Beschreibung (*.zsf)|*.zsf" becomes Qt's "Beschreibung (*.zsf)".
QString Filter(const std::string& filter) {
    // Without a '|' find gives npos and substr keeps the whole string.
    return QText(filter.substr(0, filter.find('|')));
}

std::filesystem::path Pfad(const QString& datei) {
    // UTF-16 keeps umlauts in file names intact, whatever narrow encoding the platform uses for
    // paths.
    return std::filesystem::path(datei.toStdU16String());
}

} // namespace

Meldungsantwort QtPlattform::QtMeldungen::BoxZeigen(const std::string& text,
                                                    const std::string& grund,
                                                    const std::string& titel, Meldungssymbol symbol,
                                                    Meldungsknoepfe knoepfe) {
    QMessageBox box(Symbol(symbol), QText(titel), QText(text), QMessageBox::Ok, besitzer);
    box.setInformativeText(QText(grund));
    if (knoepfe == Meldungsknoepfe::OkAbbrechen) {
        box.addButton(QMessageBox::Cancel)->setText("Abbrechen");
        box.setEscapeButton(QMessageBox::Cancel);
    }
    box.setDefaultButton(QMessageBox::Ok);
    // With Cancel present, Escape and closing the box give Abbrechen. With Ok alone Qt makes that
    // the escape button, so closing the box gives Ok.
    return box.exec() == QMessageBox::Ok ? Meldungsantwort::Ok : Meldungsantwort::Abbrechen;
}

Zeigerform QtPlattform::QtZeiger::Aktuell() const {
    const QCursor* zeiger = QGuiApplication::overrideCursor();
    return zeiger != nullptr && zeiger->shape() == Qt::WaitCursor ? Zeigerform::Sanduhr
                                                                  : Zeigerform::Normal;
}

void QtPlattform::QtZeiger::Setzen(Zeigerform form) {
    // Qt stacks override cursors. Pushing a second hourglass would need two restores, and a single
    // Normal would leave the pointer waiting, so a request for the form already shown does
    // nothing.
    const bool sanduhr = Aktuell() == Zeigerform::Sanduhr;
    if (form == Zeigerform::Sanduhr && !sanduhr)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else if (form == Zeigerform::Normal && sanduhr)
        QGuiApplication::restoreOverrideCursor();
}

std::optional<std::filesystem::path> QtPlattform::QtDateien::Oeffnen(const Dateidialog& dialog) {
    QFileDialog d(besitzer, QText(dialog.titel), QString(), Filter(dialog.filter));
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.selectFile(QText(dialog.dateiname));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    return Pfad(d.selectedFiles().front());
}

std::optional<std::filesystem::path> QtPlattform::QtDateien::Speichern(const Dateidialog& dialog) {
    QFileDialog d(besitzer, QText(dialog.titel), QString(), Filter(dialog.filter));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // Qt appends this suffix only to a name typed without one.
    d.setDefaultSuffix(QText(dialog.standarderweiterung));
    // The Qt option is a negative: ueberschreibenFragen = true leaves Qt's own overwrite question
    // switched on.
    d.setOption(QFileDialog::DontConfirmOverwrite, !dialog.ueberschreibenFragen);
    d.selectFile(QText(dialog.dateiname));
    d.setSizeGripEnabled(true);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    return Pfad(d.selectedFiles().front());
}

std::optional<std::filesystem::path> QtPlattform::QtDateien::Ordner(const std::string& titel) {
    const QString ordner = QFileDialog::getExistingDirectory(besitzer, QText(titel));
    if (ordner.isEmpty())
        return std::nullopt;
    return Pfad(ordner);
}

int Bildschirmhoehe() {
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    // Without a screen a height of 768 is assumed, so callers get a usable positive number.
    return bildschirm != nullptr ? bildschirm->geometry().height() : 768;
}

} // namespace zsf
