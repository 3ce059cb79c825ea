/*
 * Builds the served results file and the server once per suite, and keeps a byte copy of the
 * working database so that a test can tell whether a download touched it.
 */
#include "qt/downloadumgebung.h"

#include "zustand/programmstart.h"

namespace zsf::test {

void Downloadumgebung::SetUpTestSuite() {
    ablage = new Testverzeichnis;
    ErgebnisdateiBauen(
        *ablage / "Saison.zsf", [](Saisonbauer& s) { s.Disziplin(0, "Luftpistole", "2026/27"); },
        "Neukreis");
    server = new Testserver(*ablage / "Saison.zsf", *ablage / "log", 30);
}

void Downloadumgebung::TearDownTestSuite() {
    // The server was given files in ablage, so it has to go first.
    delete server;
    server = nullptr;
    delete ablage;
    ablage = nullptr;
}

void Downloadumgebung::Starten(Programmzustand& z) {
    ProgrammStarten(z, dir.pfad());
    Saisonbauer(z.db).Disziplin(0, "Luftgewehr", "2025/26");
    datenbank_ = z.zsfl_intdat.dbpfad;
    DatenMerken();
}

void Downloadumgebung::DatenMerken() {
    vorher_ = DateiLesen(datenbank_);
}

bool Downloadumgebung::DatenUnveraendert() const {
    return DateiLesen(datenbank_) == vorher_;
}

} // namespace zsf::test
