#pragma once

#include "platform/kein_httpklient.h"
#include "platform/kopflose_dialoge.h"
#include "platform/plattform.h"

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace zsf {

// The platform of the command line: boxes are printed (error boxes to the error stream, the
// others to the output stream, in UTF-8 with C1 controls as "¤"; a box's reason on a line of
// its own after its text), questions are answered with OK without being shown, the cursor is
// remembered only, the file dialogs return the path the command line was given, the print dialog
// the printer it was given, and the clipboard keeps its text for the command to write.
class KopflosePlattform {
public:
    KopflosePlattform(std::ostream& ausgabe, std::ostream& fehler);
    // With an HTTP client for the download, which shows its progress on the error stream.
    KopflosePlattform(std::ostream& ausgabe, std::ostream& fehler, HttpKlient& http);

    void DateiVorgeben(std::optional<std::filesystem::path> pfad) {
        dateien_.pfad = std::move(pfad);
    }
    // The printer that the print dialog chooses; nullptr makes the dialog cancel.
    void DruckflaecheVorgeben(Druckflaeche* flaeche) { drucken_.flaeche = flaeche; }
    Plattform& plattform() { return plattform_; }
    KopfloseDialoge& fensterdialoge() { return dialoge_; }
    // What was last put on the clipboard.
    const std::string& Zwischenablagetext() const { return ablage_.text; }

private:
    struct KopfloseMeldungen : Meldungen {
        std::ostream* ausgabe;
        std::ostream* fehler;
        KopfloseDialoge* dialoge;
        Meldungsantwort BoxZeigen(const std::string& text, const std::string& grund,
                                  const std::string& titel, Meldungssymbol symbol,
                                  Meldungsknoepfe knoepfe) override;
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
        std::optional<std::filesystem::path> Ordner(const std::string&) override { return pfad; }
    };

    struct KopflosesDrucken : Druckdialog {
        Druckflaeche* flaeche = nullptr;
        Druckflaeche* Zeigen() override { return flaeche; }
    };

    struct KopfloseAblage : Zwischenablage {
        std::string text;
        void TextSetzen(const std::string& t) override { text = t; }
    };

    KopfloseMeldungen meldungen_;
    KopfloserZeiger zeiger_;
    KopfloseDateien dateien_;
    KopflosesDrucken drucken_;
    KopfloseAblage ablage_;
    KeinHttpKlient keinHttp_; // without network access every request fails
    KopfloseDialoge dialoge_;
    Plattform plattform_;
};

} // namespace zsf
