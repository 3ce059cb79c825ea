/*
 * Runs the commands that load a results file into the program state and save that state to a file,
 * from the dialog to the closing message. Opening by dialog only picks the path and hands it on,
 * so a path obtained elsewhere gets the same warning, import and report. The outcome tells the
 * caller whether the user backed out, the work succeeded or it failed.
 */
#include "storage/dateibefehle.h"

#include "auswertung/plausibilitaet.h"
#include "storage/cp1252.h"
#include "storage/ergebnisdatei.h"
#include "storage/feldtext.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {

Befehlsausgang Datenbankffnen1Click(Programmzustand& z) {
    auto& p = z.plattform;
    Dateidialog dialog;
    // Literals with umlauts pass through `Cp1252` because core texts are Windows-1252 bytes; plain
    // ASCII literals are the same in both encodings.
    dialog.titel = Cp1252("Zielstaffel-Datenbank öffnen");
    dialog.filter = "Zsf-Ergebnisdatei (*.zsf)|*.zsf";
    const auto pfad = p.dateidialoge.Oeffnen(dialog);
    if (!pfad)
        return Befehlsausgang::Abgebrochen;
    return ErgebnisdateiOeffnen(z, *pfad);
}

Befehlsausgang ErgebnisdateiOeffnen(Programmzustand& z, const std::filesystem::path& pfad) {
    auto& p = z.plattform;
    // The question comes before the file is read, so cancelling here returns with `z` not yet
    // touched by the import.
    if (p.meldungen.Zeigen(
            Cp1252(
                "Achtung!\nMit dem Öffnen der Datei werden alle bisherigen Daten überschrieben!\n"),
            "Info", Meldungssymbol::Information,
            Meldungsknoepfe::OkAbbrechen) == Meldungsantwort::Abbrechen)
        return Befehlsausgang::Abgebrochen;

    bool eingelesen;
    std::string grund;
    {
        // The inner block ends the life of `sanduhr` before a message box waits for the user.
        Sanduhr sanduhr(p.mauszeiger);
        eingelesen = ErgebnisdateiEinlesen(z, pfad, &grund);
        // Only a successful import records the file's folder here; a refused file does not set it.
        if (eingelesen)
            FeldSchreiben(z.stammdaten.verzeichnis, PfadText(pfad.parent_path()));
    }
    if (!eingelesen) {
        p.meldungen.Zeigen("Fehler beim Einlesen der Datei", "Fehler", Meldungssymbol::Fehler,
                           Meldungsknoepfe::Ok, PfadText(pfad) + ": " + grund);
        return Befehlsausgang::Fehler;
    }
    auto meldung = Sprintf("Datei\n%s\nerfolgreich eingelesen!\n", PfadText(pfad).c_str());
    // A non-empty line about inconsistencies is appended to the success message; the outcome stays
    // `Erfolg`, since the file has been read.
    if (const auto unstimmig = UnstimmigkeitenZeile(z.db); !unstimmig.empty())
        meldung += unstimmig + "\n";
    p.meldungen.Zeigen(meldung, "Info", Meldungssymbol::Information, Meldungsknoepfe::Ok);
    return Befehlsausgang::Erfolg;
}

Befehlsausgang Datenspeichernunter1Click(Programmzustand& z) {
    auto& p = z.plattform;
    Dateidialog dialog;
    dialog.titel = "Zielstaffeldaten speichern unter";
    // The suggested name comes from the master data: a `gauname` of "Nord" offers "Nord.zsf".
    dialog.dateiname = Sprintf("%s.zsf", FeldLesen(z.stammdaten.gauname).c_str());
    dialog.filter = "Zielstaffel-Daten (*.zsf)|*.zsf";
    dialog.standarderweiterung = "zsf";
    dialog.ueberschreibenFragen = true;
    dialog.hilfekontext = 130;
    const auto pfad = p.dateidialoge.Speichern(dialog);
    if (!pfad)
        return Befehlsausgang::Abgebrochen;

    bool gespeichert;
    std::string grund;
    {
        Sanduhr sanduhr(p.mauszeiger);
        gespeichert = ErgebnisdateiSpeichern(z, *pfad, &grund);
    }
    if (!gespeichert) {
        p.meldungen.Zeigen(Cp1252("Fehler beim Erstellen der Datei\nPfad prüfen!"), "Fehler",
                           Meldungssymbol::Fehler, Meldungsknoepfe::Ok, grund);
        return Befehlsausgang::Fehler;
    }
    p.meldungen.Zeigen(Sprintf("%s \nerfolgreich gespeichert!", PfadText(*pfad).c_str()), "Meldung",
                       Meldungssymbol::Information, Meldungsknoepfe::Ok);
    return Befehlsausgang::Erfolg;
}

} // namespace zsf
