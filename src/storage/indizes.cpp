#include "storage/indizes.h"

#include "storage/datenbank.h"

#include <array>
#include <string>

namespace zsf {
namespace {

struct Index {
    const char* name;
    const char* tabelle;
    const char* spalten;
};

// No index may lead with a column that some lookup on its table gives without the index's other
// columns: such a lookup would read its rows in the order of those other columns. And none leads
// with a column that a lookup sorts descending by (Ringerg, Mschflag, Ergnr alone): a backward
// index scan would turn round the order of tied rows.
constexpr std::array<Index, 11> kIndizes = {{
    {"zsf_schuetzenerg_schnr", "Schuetzenerg", "Schnr, Disznr"},
    {"zsf_schuetzenerg_ergnr", "Schuetzenerg", "Ergnr, Disznr"},
    {"zsf_mscherg_mannschaft", "Mscherg", "Vrnr, Rmschnr, Disznr"},
    {"zsf_schuetzen_passnr", "Schuetzen", "Passnr, VrNr"},
    {"zsf_schuetzen_vrnr", "Schuetzen", "VrNr"},
    {"zsf_vereine_gau_nummer", "Vereine_gau", "Nummer"},
    {"zsf_msch_in_klassen_klasse", "Msch_in_klassen", "Mklnr, Disznr"},
    {"zsf_msch_in_klassen_verein", "Msch_in_klassen", "Vrnr, Disznr"},
    {"zsf_gegner_kampf", "Gegner", "Mklnr, Kampfnr, Disznr"},
    {"zsf_termine_kampf", "Termine", "Mklnr, Nr_in_klasse, Disznr"},
    {"zsf_mschklassen_nr", "Mschklassen", "Nr, Disznr"},
}};

} // namespace

void IndizesAnlegen(Datenbank& db) {
    // A table of another shape lacks the columns; its index is left out.
    for (const auto& index : kIndizes)
        SchreibenOhneMeldung(db, std::string("CREATE INDEX IF NOT EXISTS ") + index.name + " ON " +
                                     index.tabelle + "(" + index.spalten + ");");
}

void IndizesEntfernen(Datenbank& db) {
    for (const auto& index : kIndizes)
        SchreibenOhneMeldung(db, std::string("DROP INDEX IF EXISTS ") + index.name + ";");
}

} // namespace zsf
