#pragma once

#include "export/veroeffentlichung.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zsf {

enum class Befehlsausgang;
class Dateidialoge;
class Meldungen;
struct Programmzustand;

// Called before the first page and after each page with the pages written and all pages; false
// asks to stop.
using Webseitenfortschritt = std::function<bool(int fertig, int gesamt)>;

struct Webseitenergebnis {
    enum class Ausgang { Geschrieben, Abgebrochen, Fehler };
    Ausgang ausgang = Ausgang::Fehler;
    int seiten = 0;
    int unveraendert = 0; // pages of the earlier export left as they were
    std::string meldung;  // German, Windows-1252: what was written, or what went wrong
};

// Writes the static site of the season that `z` shows (started, read-only) into the folder
// `ziel`, built by the view builders: every discipline, or with `verein` that club's pages and
// the tables of its classes. See Seitenplan and Webseitenordner. With `regeln.nichtIndizieren`
// the folder gets a robots.txt; without, one of an earlier export goes.
Webseitenergebnis WebseiteSchreiben(Programmzustand& z, const std::filesystem::path& ziel,
                                    std::optional<long long> verein,
                                    const Webseitenfortschritt& fortschritt,
                                    const Veroeffentlichungsregeln& regeln = {});

// Starts `eigener` read-only on the season that `z` shows, with its records, so that an export
// leaves the selections of `z` as they are.
void ZustandUebernehmen(Programmzustand& eigener, const Programmzustand& z);

// "Datei > Exportieren > Webseite...": reads the list of `wahl`, asks for a folder and writes the
// site of the season the window shows into it, on a state of its own, so that the window keeps
// its selections; a box says what was written or what went wrong (a bad list before the folder
// is asked for).
Befehlsausgang WebseiteExportieren(const Programmzustand& z, Dateidialoge& dialoge,
                                   Meldungen& meldungen, const Webseitenfortschritt& fortschritt,
                                   const Veroeffentlichungswahl& wahl = {});

} // namespace zsf
