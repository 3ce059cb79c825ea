#pragma once

#include "platform/druckdialog.h"

#include <memory>

class QPrinter;
class QWidget;

namespace zsf {

class QtDruckflaeche;

// The system print dialog on Qt's QPrintDialog; its "print to file" writes a PDF. The printer
// and its settings stay from one job to the next, as on the original one printer object.
class QtDruckdialog : public Druckdialog {
public:
    QtDruckdialog();
    ~QtDruckdialog() override;

    Druckflaeche* Zeigen() override;

    QWidget* besitzer = nullptr;

private:
    std::unique_ptr<QPrinter> drucker_; // made with the first dialog, once the application runs
    std::unique_ptr<QtDruckflaeche> flaeche_;
};

} // namespace zsf
