#pragma once

#include "platform/plattform.h"
#include "qt/dialograhmen.h"
#include "qt/netz/qt_httpklient.h"
#include "qt/qt_druckdialog.h"
#include "qt/qt_zwischenablage.h"

class QWidget;

namespace zsf {

// The seams on Qt: modal message boxes, the application's override cursor, the file dialogs, the
// print dialog and the system clipboard.
class QtPlattform {
public:
    QtPlattform() : plattform_{meldungen_, zeiger_, dateien_, drucken_, ablage_, http_, dialoge_} {}

    Plattform& plattform() { return plattform_; }
    // Boxes and dialogs are centred on this window.
    void BesitzerSetzen(QWidget* besitzer) {
        meldungen_.besitzer = besitzer;
        dateien_.besitzer = besitzer;
        drucken_.besitzer = besitzer;
        dialoge_.BesitzerSetzen(besitzer);
    }

private:
    struct QtMeldungen : Meldungen {
        QWidget* besitzer = nullptr;
        Meldungsantwort BoxZeigen(const std::string& text, const std::string& grund,
                                  const std::string& titel, Meldungssymbol symbol,
                                  Meldungsknoepfe knoepfe) override;
    };
    struct QtZeiger : Mauszeiger {
        Zeigerform Aktuell() const override;
        void Setzen(Zeigerform form) override;
    };
    struct QtDateien : Dateidialoge {
        QWidget* besitzer = nullptr;
        std::optional<std::filesystem::path> Oeffnen(const Dateidialog& dialog) override;
        std::optional<std::filesystem::path> Speichern(const Dateidialog& dialog) override;
        std::optional<std::filesystem::path> Ordner(const std::string& titel) override;
    };

    QtMeldungen meldungen_;
    QtZeiger zeiger_;
    QtDateien dateien_;
    QtDruckdialog drucken_;
    QtZwischenablage ablage_;
    QtHttpKlient http_;
    QtDialoge dialoge_;
    Plattform plattform_;
};

// Height of the primary screen in pixels.
int Bildschirmhoehe();

} // namespace zsf
