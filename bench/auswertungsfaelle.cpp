/*
 * Times the evaluations of a season's results: search, cards, comparison, checks and table course.
 * What a case does before its loop over `state` is not timed, so lookups and test data are
 * prepared there. The cases work on the database of the season handed in, and the one that deletes
 * rows does so on a copy.
 */
#include "auswertungsfaelle.h"

#include "auswertung/klassenverlauf.h"
#include "auswertung/plausibilitaet.h"
#include "auswertung/schuetzenkarte.h"
#include "auswertung/schuetzensuche.h"
#include "auswertung/vergleich.h"
#include "benchsaison.h"
#include "faelle.h"

#include <string>

namespace zsf::bench {

void Suchverzeichnis(benchmark::State& state, Benchsaison& saison) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Schuetzenverzeichnis(saison.zustand().db));
}

void Suchen(benchmark::State& state, Benchsaison& saison) {
    const Schuetzenverzeichnis verzeichnis(saison.zustand().db);
    const std::string eingabe = "m\xFCller, hans";
    std::size_t laenge = 0;
    for (auto _ : state) {
        // Cycles through the 12 prefixes: 0 gives 1, 11 gives 12, 12 gives 1 again, so the time
        // averages short and long terms.
        laenge = laenge % eingabe.size() + 1;
        benchmark::DoNotOptimize(verzeichnis.Suchen(eingabe.substr(0, laenge), 50));
    }
}

void Schuetzenkarte(benchmark::State& state, Benchsaison& saison) {
    auto& db = saison.zustand().db;
    const auto schuetze = db.Abfragen("SELECT Schnr, Vrnr FROM Schuetzenerg GROUP BY Schnr, Vrnr "
                                      "ORDER BY COUNT(*) DESC, Schnr LIMIT 1;");
    // SkipWithError only marks the run, so the return is needed before row 0 is read.
    if (schuetze.Leer()) {
        state.SkipWithError("keine Ergebnisse");
        return;
    }
    for (auto _ : state)
        if (!SchuetzenkarteErstellen(db, schuetze.Zahl(0, 0), schuetze.Zahl(0, 1)).karte)
            state.SkipWithError("keine Karte");
}

// Every card of the season from one card file, as the web pages build them: on a connection of
// its own that has kept nothing yet.
void AlleSchuetzenkarten(benchmark::State& state, Benchsaison& saison) {
    std::size_t karten = 0;
    for (auto _ : state) {
        Datenbank db;
        db.Oeffnen(saison.zustand().zsfl_intdat.dbpfad, true);
        Kartei kartei(db);
        const auto eintraege = kartei.Eintraege();
        for (const auto& e : eintraege)
            benchmark::DoNotOptimize(kartei.Karte(e.passnr, e.vrnr));
        karten = eintraege.size();
    }
    state.counters["karten"] = static_cast<double>(karten);
}

void Vergleichen(benchmark::State& state, Benchsaison& saison) {
    auto& neu = saison.zustand().db;
    const auto basis = saison.verzeichnis() / "vergleichsbasis.db";
    // The library may call the case several times on one season; without overwriting, the second
    // copy would throw.
    std::filesystem::copy_file(saison.zustand().zsfl_intdat.dbpfad, basis,
                               std::filesystem::copy_options::overwrite_existing);
    Datenbank alt;
    // Shooter rows go first because both subqueries read Mscherg: if its highest Ergnr is 14 and
    // the next 13, deleting there first would make the other statement remove the shooters of 13.
    if (!alt.Oeffnen(basis) ||
        !alt.Ausfuehren("DELETE FROM Schuetzenerg WHERE Ergnr=(SELECT max(Ergnr) FROM Mscherg); "
                        "DELETE FROM Mscherg WHERE Ergnr=(SELECT max(Ergnr) FROM Mscherg);")) {
        state.SkipWithError("keine Vergleichsbasis");
        return;
    }
    for (auto _ : state)
        if (!DatenbankenVergleichen(alt, neu).fehler.empty())
            state.SkipWithError("kein Vergleich");
}

void Pruefen(benchmark::State& state, Benchsaison& saison) {
    for (auto _ : state)
        if (AnzahlFehler(PlausibilitaetPruefen(saison.zustand().db)) != 0)
            state.SkipWithError("Fehler in der Beispielsaison");
}

void Tabellenverlauf(benchmark::State& state, Benchsaison& saison) {
    auto& z = saison.zustand();
    // GroessteKlasse chooses within discipline 0, so the 0 passed below has to agree with it.
    const auto klasse = GroessteKlasse(z);
    for (auto _ : state)
        if (!KlassenverlaufBerechnen(z.db, 0, klasse))
            state.SkipWithError("keine Klasse");
}

} // namespace zsf::bench
