/*
 * Holds the layout of the working database as plain text and builds the statements that create it.
 * Each entry pairs a table name with its column list; CreateTableAnweisung joins the two, and
 * TabellenNeuAnlegen runs through the array to drop and create each table. A change to a column
 * list therefore takes effect wherever a table is created from this array.
 */
#include "storage/tabellen.h"

#include "storage/datenbank.h"

namespace zsf {

// The number of entries has to fit the array size: one too many does not compile, while one too
// few leaves null pointers at the end, which must not reach the string building below.
// Neighbouring literals are joined without a gap, so a column list split across lines needs its
// space inside one of the pieces.
const std::array<Tabellenvorlage, 16> kTabellen = {{
    {"Disznamen",
     "Nr INTEGER, Bezeichnung STRING, Saisonname STRING, WklNr INTEGER, Kampfindex INTEGER, "
     "Mklindex INTEGER, Gegnerpaarindex INTEGER, Vereinsindex INTEGER, MergMklindex INTEGER, "
     "EergVrindex INTEGER, MergVrindex INTEGER, SortEErgMinAnzErg INTEGER, SortEErgMinRinge "
     "INTEGER, Zehntelflag INTEGER"},
    {"Wettkampfleiter", "Nr INTEGER, Name STRING, Strasse STRING, Plz STRING, Ort STRING, Tel "
                        "STRING, Fax STRING, Mail STRING"},
    {"Vereine_gau", "Nummer INTEGER, Name STRING"},
    {"Schuetzen", "Passnr INTEGER, VrNr INTEGER, Name STRING, Gebdat STRING, Geschl STRING, "
                  "AktivFlag STRING, JklNr INTEGER, JklFlag INTEGER"},
    {"Schuetzensperre", "Passnr INTEGER, Disznr INTEGER, Sperrflag INTEGER, SperrEndDatum STRING"},
    {"Vereine_zstext", "Nummer INTEGER, ZsText STRING"},
    {"Mschklassen",
     "Nr INTEGER, Klname STRING, AnzahlTermine INTEGER, Disznr INTEGER, "
     "SchuetzenproMannschaftUnsort INTEGER, SchuetzenproMannschaftSort INTEGER, Sortflag "
     "INTEGER, MaxSchuetzenproMannschaft INTEGER, Minerganzahl INTEGER"},
    {"Termine", "Mklnr INTEGER, Nr_in_klasse INTEGER, Termin STRING, Disznr INTEGER"},
    {"Msch_in_klassen",
     "Mklnr INTEGER, Pos_in_mklnr INTEGER, Disznr INTEGER, Vrnr INTEGER, Rmschnr INTEGER"},
    {"Mscherg", "Mklnr INTEGER, Vrnr INTEGER, Rmschnr INTEGER, Ringerg INTEGER, Pluspunkte "
                "INTEGER, Minuspunkte INTEGER, Korrekturpunkte INTEGER, Disznr INTEGER, Ergnr "
                "INTEGER"},
    {"Schuetzenerg", "Schnr INTEGER, Disznr INTEGER, Ringerg INTEGER, Ergnr INTEGER, Mschflag "
                     "INTEGER, Mschklnr INTEGER, Vrnr INTEGER, Mschnr INTEGER"},
    {"Gegner", "Disznr INTEGER, Mklnr INTEGER, Kampfnr INTEGER, Heimvrnr INTEGER, Heimmschnr "
               "INTEGER, Gastvrnr INTEGER, Gastmschnr INTEGER"},
    {"Mschaufstlg", "Disznr INTEGER, Kampfnr INTEGER, Mklnr INTEGER, Posnr INTEGER, Schnr "
                    "INTEGER, Vrnr INTEGER, Mschnr INTEGER"},
    {"JgKlassen", "Disznr INTEGER, Jklnr INTEGER, Jklname STRING, Jklbeginn INTEGER, Jklflagw "
                  "INTEGER, Jklflagm INTEGER"},
    {"JgKlEinstellungen",
     "Disznr INTEGER, EndeSpjMt INTEGER, Defaultklw INTEGER, Defaultklm INTEGER"},
    {"Msch_fuehrer", "Disznr INTEGER, Vrnr INTEGER, Rmschnr INTEGER, Name STRING, Strasse "
                     "STRING, Plz STRING, Ort STRING, Tel_a STRING, Tel_b STRING, Fax STRING, "
                     "Mail STRING"},
}};

std::string CreateTableAnweisung(const Tabellenvorlage& tabelle) {
    // Name and columns go in unquoted and without a closing semicolon: "CREATE TABLE
    // Vereine_gau(Nummer INTEGER, Name STRING)".
    return std::string("CREATE TABLE ") + tabelle.name + "(" + tabelle.spalten + ")";
}

void TabellenNeuAnlegen(Datenbank& db) {
    // One transaction spans all 32 statements. It is opened without asking whether one is already
    // running, unlike in Lesetransaktion, so this is meant to be called outside of any.
    SchreibenOhneMeldung(db, "BEGIN TRANSACTION;");
    for (const auto& tabelle : kTabellen) {
        // The outcome is not looked at: in a new database there is nothing to drop, and the table
        // is created all the same. Dropping a table takes its indexes along, so IndizesAnlegen has
        // to run again afterwards where they are wanted.
        SchreibenOhneMeldung(db, std::string("DROP TABLE ") + tabelle.name + ";");
        SchreibenOhneMeldung(db, CreateTableAnweisung(tabelle));
    }
    SchreibenOhneMeldung(db, "END TRANSACTION;");
}

} // namespace zsf
