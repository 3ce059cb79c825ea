/*
 * Carries out the commands for the sample season, import, saving and information, and holds the
 * helpers other commands share: output, option check, write lock, read-only start and choice of
 * discipline. A command checks its arguments first, then builds a Programmzustand on a
 * KopflosePlattform and starts the program in it. Texts stay Windows-1252 until Ausgabe writes
 * them. Failures end in a message and exit status 1.
 */
#include "app/cli/befehle.h"

#include "beispiel/beispielsaison.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "storage/dateibefehle.h"
#include "storage/intdat.h"
#include "storage/schreibsperre.h"
#include "storage/sprintf.h"
#include "storage/steuerzeichen.h"
#include "views/fensterkopf.h"
#include "zustand/programmstart.h"
#include "zustand/programmzustand.h"

#include <algorithm>
#include <ostream>

namespace zsf {
namespace {

std::optional<std::filesystem::path> EineDatei(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    if (aufruf.argumente.size() != 1) {
        ausgabe.Fehler(Cp1252("Der Befehl " + aufruf.befehl + " braucht genau eine Datei."));
        return std::nullopt;
    }
    // A relative path is resolved against the process's current directory; -C has no influence on
    // it.
    return std::filesystem::absolute(aufruf.argumente[0]);
}

int Ausgang(Befehlsausgang ausgang) {
    return ausgang == Befehlsausgang::Erfolg ? 0 : 1;
}

} // namespace

// The caller owns the lock and must keep the pointer until its last write to the directory.
std::unique_ptr<Schreibsperre> ArbeitsverzeichnisSperren(const Aufruf& aufruf,
                                                         const Ausgabe& ausgabe) {
    auto sperre = Schreibsperre::Holen(aufruf.verzeichnis);
    if (!sperre)
        ausgabe.Fehler(Cp1252("Das Arbeitsverzeichnis ist belegt: ") + Sperrgrund() + ".");
    return sperre;
}

std::string Ausgabe::Gezeigt(const std::string& text) const {
    // The replacement must follow the conversion: an unassigned byte such as 0x81 turns into a C1
    // control only in UTF-8.
    return cp1252 ? text : C1SteuerzeichenErsetzen(Utf8(text));
}

void Ausgabe::Zeile(const std::string& text) const {
    aus << Gezeigt(text) << '\n';
}

int Ausgabe::Fehler(const std::string& text) const {
    fehler << Gezeigt(text) << '\n';
    return 1;
}

// For a terminal, control characters are replaced while the text is still Windows-1252, then
// Gezeigt deals with the C1 controls that the conversion brings. Otherwise the text bypasses
// Gezeigt, so nothing in it is replaced.
void Ausgabe::Text(const std::string& text) const {
    if (terminal)
        aus << Gezeigt(SteuerzeichenErsetzen(text, "\t\r\n"));
    else
        aus << (cp1252 ? text : Utf8(text));
    aus.flush();
}

int NurOptionen(const Aufruf& aufruf, const Ausgabe& ausgabe,
                std::initializer_list<std::string_view> erlaubt) {
    // The options lie in a sorted map, so with several foreign ones the alphabetically first is
    // reported, not the first typed.
    for (const auto& [option, wert] : aufruf.optionen)
        if (std::find(erlaubt.begin(), erlaubt.end(), option) == erlaubt.end())
            return ausgabe.Fehler(Cp1252("Die Option " + option + " gibt es für den Befehl " +
                                         aufruf.befehl + " nicht."));
    return 0;
}

bool ArbeitsdatenLesen(const Aufruf& aufruf, const Ausgabe& ausgabe, Programmzustand& z) {
    ProgrammNurLesendStarten(z, aufruf.verzeichnis);
    if (z.db.Offen())
        return true;
    ausgabe.Fehler(Cp1252("Im Arbeitsverzeichnis sind keine Daten eingelesen."));
    return false;
}

// Needs the program started and its database open, as after ArbeitsdatenLesen: the default comes
// from the loaded master data, and it is looked up in Disznamen just like a typed number.
std::optional<int> DisziplinDerOption(const Aufruf& aufruf, const Ausgabe& ausgabe,
                                      const Programmzustand& z) {
    std::string meldung;
    const auto disziplin = ZahlOption(aufruf, "--disziplin", z.stammdaten.disznr, meldung);
    if (!disziplin) {
        ausgabe.Fehler(meldung);
        return std::nullopt;
    }
    // The range test comes first, so 2147483648 is refused without a query and the cast to int
    // below loses nothing.
    if (*disziplin < 0 || *disziplin > 2147483647 ||
        z.db.Abfragen("SELECT 1 FROM Disznamen WHERE Nr=? ;", Zahlparameter(*disziplin)).Leer()) {
        ausgabe.Fehler(Sprintf("Die Disziplin %lld gibt es nicht.", *disziplin));
        return std::nullopt;
    }
    return static_cast<int>(*disziplin);
}

int BeispielBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    std::string meldung;
    const auto groesse = ZahlOption(aufruf, "--groesse", 1, meldung);
    const auto seed = ZahlOption(aufruf, "--seed", 1, meldung);
    if (!groesse || !seed)
        return ausgabe.Fehler(meldung);
    // This range keeps the cast of the size to int exact. The seed has no such limit and is
    // reduced modulo 2^32: 4294967297 gives the same seed as 1.
    if (*groesse < 1 || *groesse > 100)
        return ausgabe.Fehler(Cp1252("Die Größe muss zwischen 1 und 100 liegen."));
    const auto ziel = EineDatei(aufruf, ausgabe);
    if (!ziel)
        return 1;
    if (!BeispielsaisonSchreiben(*ziel, static_cast<int>(*groesse),
                                 static_cast<std::uint32_t>(*seed)))
        return ausgabe.Fehler(Cp1252("Fehler beim Erstellen der Datei\nPfad prüfen!"));
    return 0;
}

int EinlesenBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    const auto datei = EineDatei(aufruf, ausgabe);
    if (!datei)
        return 1;
    // Taken before the program starts and declared before `z`, so it is released only after the
    // program has ended and its state is destroyed.
    const auto sperre = ArbeitsverzeichnisSperren(aufruf, ausgabe);
    if (!sperre)
        return 1;
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    // Datenbankffnen1Click takes no path, so the platform must know the file before the handler
    // runs.
    kopflos.DateiVorgeben(*datei);
    Programmzustand z(kopflos.plattform());
    ProgrammStarten(z, aufruf.verzeichnis);
    const int status = Ausgang(Datenbankffnen1Click(z));
    // Runs after a failed import too; the status is kept aside so that ending the program cannot
    // change it.
    ProgrammBeenden(z);
    return status;
}

// Works on a read-only start, so unlike EinlesenBefehl it neither takes the write lock nor calls
// ProgrammBeenden.
int SpeichernBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    const auto datei = EineDatei(aufruf, ausgabe);
    if (!datei)
        return 1;
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    kopflos.DateiVorgeben(*datei);
    Programmzustand z(kopflos.plattform());
    if (!ArbeitsdatenLesen(aufruf, ausgabe, z))
        return 1;
    return Ausgang(Datenspeichernunter1Click(z));
}

int InfoBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    // Started directly instead of through ArbeitsdatenLesen, so a directory without imported data
    // is not refused here.
    ProgrammNurLesendStarten(z, aufruf.verzeichnis);
    const int disznr = z.stammdaten.disznr;
    // The texts come from the file; each keeps to its line.
    const auto zeile = [&](const std::string& text) { ausgabe.Zeile(SteuerzeichenErsetzen(text)); };
    zeile(Fenstertitel(z, disznr));
    zeile(Wettkampfleiterzeile(z, disznr));
    const auto disziplinen = z.db.Abfragen("SELECT Bezeichnung FROM Disznamen ;");
    for (int r = 0; r < disziplinen.Zeilen(); ++r)
        zeile(Sprintf("%c %d  %s", r == disznr ? '*' : ' ', r, disziplinen.Text(r, 0).c_str()));
    const auto datenstand = Datenstandtext(z);
    if (!datenstand.empty())
        zeile(datenstand);
    return 0;
}

} // namespace zsf
