/*
 * Shows the system print dialog and returns the print surface, or null if the user does not
 * accept; surface and printer stay owned by the dialog object.
 */
#include "qt/qt_druckdialog.h"

#include "qt/qt_druckflaeche.h"

#include <QPrintDialog>
#include <QPrinter>

namespace zsf {

QtDruckdialog::QtDruckdialog() = default;
// Defined here because unique_ptr needs the complete types to delete them.
QtDruckdialog::~QtDruckdialog() = default;

Druckflaeche* QtDruckdialog::Zeigen() {
    if (!drucker_) {
        drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        flaeche_ = std::make_unique<QtDruckflaeche>(*drucker_);
    }
    QPrintDialog dialog(drucker_.get(), besitzer);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return flaeche_.get();
}

} // namespace zsf
