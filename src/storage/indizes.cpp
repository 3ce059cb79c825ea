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
// columns, or that a lookup without it sorts or makes distinct by: such a lookup could read its
// rows in the order of the index. And none leads with a column that a lookup sorts descending
// by (Ringerg, Mschflag, Ergnr alone): a backward index scan would turn round the order of tied
// rows. So Mschklassen has none at all (classes are read distinct by Nr); the active shooters,
// read distinct by Passnr, are read from the table itself, past the index on Passnr.
// Where two indexes fit a lookup equally well, SQLite takes the one made last: the class index
// comes after the round index, so that a class's results of a round are read from the class.
constexpr std::array<Index, 11> kIndizes = {{
    {"zsf_schuetzenerg_schnr", "Schuetzenerg", "Schnr, Disznr"},
    {"zsf_schuetzenerg_ergnr", "Schuetzenerg", "Ergnr, Disznr"},
    {"zsf_mscherg_mannschaft", "Mscherg", "Vrnr, Rmschnr, Disznr"},
    {"zsf_schuetzen_vrnr", "Schuetzen", "VrNr"},
    {"zsf_vereine_gau_nummer", "Vereine_gau", "Nummer"},
    {"zsf_msch_in_klassen_klasse", "Msch_in_klassen", "Mklnr, Disznr"},
    {"zsf_msch_in_klassen_verein", "Msch_in_klassen", "Vrnr, Disznr"},
    {"zsf_gegner_kampf", "Gegner", "Mklnr, Kampfnr, Disznr"},
    {"zsf_termine_kampf", "Termine", "Mklnr, Nr_in_klasse, Disznr"},
    {"zsf_schuetzenerg_klasse", "Schuetzenerg", "Mschklnr, Disznr"},
    {"zsf_schuetzen_passnr", "Schuetzen", "Passnr"},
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
