#pragma once

#include "platform/plattform.h"

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace zsf {

// The platform of the command line: boxes are printed (error boxes to the error stream, the
// others to the output stream, in UTF-8), questions are answered with OK without being shown, the
// cursor is remembered only, and the file dialogs return the path the command line was given.
class KopflosePlattform {
public:
    KopflosePlattform(std::ostream& ausgabe, std::ostream& fehler);

    void DateiVorgeben(std::optional<std::filesystem::path> pfad) {
        dateien_.pfad = std::move(pfad);
    }
    Plattform& plattform() { return plattform_; }

private:
    struct KopfloseMeldungen : Meldungen {
        std::ostream* ausgabe;
        std::ostream* fehler;
        Meldungsantwort Zeigen(const std::string& text, const std::string& titel,
                               Meldungssymbol symbol, Meldungsknoepfe knoepfe) override;
    };
    struct KopfloserZeiger : Mauszeiger {
        Zeigerform form = Zeigerform::Normal;
        Zeigerform Aktuell() const override { return form; }
        void Setzen(Zeigerform f) override { form = f; }
    };
    struct KopfloseDateien : Dateidialoge {
        std::optional<std::filesystem::path> pfad;
        std::optional<std::filesystem::path> Oeffnen(const Dateidialog&) override { return pfad; }
        std::optional<std::filesystem::path> Speichern(const Dateidialog&) override { return pfad; }
    };

    KopfloseMeldungen meldungen_;
    KopfloserZeiger zeiger_;
    KopfloseDateien dateien_;
    Plattform plattform_;
};

} // namespace zsf
