#pragma once

#include "platform/aufzeichnende_dialoge.h"
#include "platform/aufzeichnende_druckflaeche.h"
#include "platform/plattform.h"
#include "platform/skript_httpklient.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

namespace zsf {

// The platform of the tests: records every box, cursor change and dialog, and answers with
// what the test queued (OK and "cancel" for dialogs when nothing is queued).
class AufzeichnendePlattform {
public:
    struct Box {
        std::string text;
        std::string titel;
        Meldungssymbol symbol;
        Meldungsknoepfe knoepfe;
        std::string grund;
    };

    AufzeichnendePlattform()
        : plattform_{meldungen_, zeiger_, dateien_, drucken_, ablage_, http_, dialoge_} {}

    Plattform& plattform() { return plattform_; }
    // The HTTP client plays a script; the dialogs of the main menu act as queued.
    SkriptHttpKlient& http() { return http_; }
    AufzeichnendeDialoge& fensterdialoge() { return dialoge_; }

    std::vector<Box>& boxen() { return meldungen_.boxen; }
    std::deque<Meldungsantwort>& antworten() { return meldungen_.antworten; }
    std::vector<Zeigerform>& zeigerverlauf() { return zeiger_.verlauf; }
    Zeigerform zeiger() const { return zeiger_.form; }
    std::vector<Dateidialog>& dialoge() { return dateien_.dialoge; }
    std::deque<std::optional<std::filesystem::path>>& dateiantworten() {
        return dateien_.antworten;
    }
    // The print dialog answers "print" when true is queued, otherwise "cancel"; the printer is
    // a recording surface with a page of 1000 x 1400 units.
    std::deque<bool>& druckantworten() { return drucken_.antworten; }
    int druckdialoge() const { return drucken_.gezeigt; }
    AufzeichnendeDruckflaeche& druckflaeche() { return drucken_.flaeche; }
    // Every text put on the clipboard, oldest first.
    std::vector<std::string>& zwischenablage() { return ablage_.texte; }

private:
    struct Aufzeichnung : Meldungen {
        std::vector<Box> boxen;
        std::deque<Meldungsantwort> antworten;
        Meldungsantwort BoxZeigen(const std::string& text, const std::string& grund,
                                  const std::string& titel, Meldungssymbol symbol,
                                  Meldungsknoepfe knoepfe) override {
            boxen.push_back({text, titel, symbol, knoepfe, grund});
            if (antworten.empty())
                return Meldungsantwort::Ok;
            const auto antwort = antworten.front();
            antworten.pop_front();
            return antwort;
        }
    };
    struct Zeiger : Mauszeiger {
        Zeigerform form = Zeigerform::Normal;
        std::vector<Zeigerform> verlauf;
        Zeigerform Aktuell() const override { return form; }
        void Setzen(Zeigerform f) override {
            form = f;
            verlauf.push_back(f);
        }
    };
    struct Dateien : Dateidialoge {
        std::vector<Dateidialog> dialoge;
        std::deque<std::optional<std::filesystem::path>> antworten;
        std::optional<std::filesystem::path> Antwort(const Dateidialog& dialog) {
            dialoge.push_back(dialog);
            if (antworten.empty())
                return std::nullopt;
            auto antwort = antworten.front();
            antworten.pop_front();
            return antwort;
        }
        std::optional<std::filesystem::path> Oeffnen(const Dateidialog& d) override {
            return Antwort(d);
        }
        std::optional<std::filesystem::path> Speichern(const Dateidialog& d) override {
            return Antwort(d);
        }
        // Recorded as a dialog with only its title.
        std::optional<std::filesystem::path> Ordner(const std::string& titel) override {
            return Antwort({.titel = titel});
        }
    };

    struct Drucken : Druckdialog {
        std::deque<bool> antworten;
        int gezeigt = 0;
        AufzeichnendeDruckflaeche flaeche{1000, 1400};
        Druckflaeche* Zeigen() override {
            ++gezeigt;
            const bool drucken = !antworten.empty() && antworten.front();
            if (!antworten.empty())
                antworten.pop_front();
            return drucken ? &flaeche : nullptr;
        }
    };

    struct Ablage : Zwischenablage {
        std::vector<std::string> texte;
        void TextSetzen(const std::string& text) override { texte.push_back(text); }
    };

    Aufzeichnung meldungen_;
    Zeiger zeiger_;
    Dateien dateien_;
    Drucken drucken_;
    Ablage ablage_;
    SkriptHttpKlient http_;
    AufzeichnendeDialoge dialoge_{http_};
    Plattform plattform_;
};

} // namespace zsf
