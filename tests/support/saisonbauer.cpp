/*
 * Fills a database with fixture rows and provides the directory and file helpers that tests need
 * around it. The named row methods of Saisonbauer put their arguments into column order and pass
 * them to Zeile, which builds and runs the INSERT. The rows lie in a transaction from the
 * constructor to the destructor, so another connection sees them only once the builder is gone.
 */
#include "support/saisonbauer.h"

#include "storage/tabellen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace zsf::test {

Saisonbauer::Saisonbauer(Datenbank& db) : db_(db) {
    TabellenNeuAnlegen(db_);
    db_.Ausfuehren("BEGIN TRANSACTION;");
}

Saisonbauer::~Saisonbauer() {
    db_.Ausfuehren("END TRANSACTION;");
}

Saisonbauer& Saisonbauer::Sql(const std::string& sql) {
    std::string fehler;
    // A failure throws and so ends the chain of calls, whereas Zeile records a test failure and
    // lets the chain go on.
    if (!db_.Ausfuehren(sql, &fehler))
        throw std::runtime_error(sql + ": " + fehler);
    return *this;
}

// Numbers and NULL are written into the statement, texts are bound to placeholders in their order,
// so quotes or other special bytes in a name cannot break the SQL. Verein(1, "SV Tell") becomes
// "INSERT INTO Vereine_gau VALUES (1, ?);" with one text. There is no column list, so a row with
// too few or too many values is refused.
Saisonbauer& Saisonbauer::Zeile(const std::string& tabelle, const std::vector<Wert>& werte) {
    std::string sql = "INSERT INTO " + tabelle + " VALUES (";
    std::vector<std::string> texte;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (i > 0)
            sql += ", ";
        if (const auto* zahl = std::get_if<long long>(&werte[i])) {
            sql += std::to_string(*zahl);
        } else if (const auto* text = std::get_if<std::string>(&werte[i])) {
            sql += "?";
            texte.push_back(*text);
        } else {
            sql += "NULL";
        }
    }
    sql += ");";
    std::string fehler;
    EXPECT_TRUE(db_.Ausfuehren(sql, &fehler, texte)) << sql << ": " << fehler;
    return *this;
}

Saisonbauer& Saisonbauer::Disziplin(int nr, const std::string& name, const std::string& saison,
                                    int wklnr, int zehntelflag) {
    return Zeile("Disznamen", {nr, name, saison, wklnr, 0LL, 0LL, 0LL, 0LL, 0LL, 0LL, 0LL, 0LL, 0LL,
                               zehntelflag});
}

Saisonbauer& Saisonbauer::Wettkampfleiter(int nr, const std::string& name, const std::string& fax,
                                          const std::string& mail) {
    return Zeile("Wettkampfleiter", {nr, name, std::string("Weg 1"), std::string("12345"),
                                     std::string("Ort"), std::string("0123"), fax, mail});
}

Saisonbauer& Saisonbauer::Verein(int nummer, const std::string& name) {
    return Zeile("Vereine_gau", {nummer, name});
}

Saisonbauer& Saisonbauer::Schuetze(int passnr, int vrnr, const std::string& name,
                                   const std::string& aktiv) {
    return Zeile("Schuetzen", {passnr, vrnr, name, std::string("01.01.1990"), std::string("m"),
                               aktiv, 0LL, 0LL});
}

Saisonbauer& Saisonbauer::Klasse(int disznr, int nr, const std::string& name, int termine) {
    // The parameters lead with disznr, but the row follows the table, where it comes fourth; in
    // Termine it is last and in Msch_in_klassen third. Swapped numbers would still make a valid
    // INSERT, so check the order against the table when changing a row.
    return Zeile("Mschklassen", {nr, name, termine, disznr, 3LL, 3LL, 1LL, 4LL, 0LL});
}

Saisonbauer& Saisonbauer::Termin(int disznr, int mklnr, int runde, const std::string& datum) {
    return Zeile("Termine", {mklnr, runde, datum, disznr});
}

Saisonbauer& Saisonbauer::Mannschaft(int disznr, int mklnr, int pos, int vrnr, int rmschnr) {
    return Zeile("Msch_in_klassen", {mklnr, pos, disznr, vrnr, rmschnr});
}

Saisonbauer& Saisonbauer::Mschergebnis(int disznr, int mklnr, int vrnr, int rmschnr, int ergnr,
                                       int ringe, int plus, int minus, int korrektur) {
    return Zeile("Mscherg", {mklnr, vrnr, rmschnr, ringe, plus, minus, korrektur, disznr, ergnr});
}

Saisonbauer& Saisonbauer::Schuetzenergebnis(int disznr, int schnr, int ergnr, int ringe,
                                            int mschklnr, int vrnr, int mschnr, int mschflag) {
    // Here ergnr moves behind ringe: the call (0, 11, 1, 380, 1, 1, 1) with the default mschflag
    // stores 11, 0, 380, 1, 1, 1, 1, 1.
    return Zeile("Schuetzenerg", {schnr, disznr, ringe, ergnr, mschflag, mschklnr, vrnr, mschnr});
}

Saisonbauer& Saisonbauer::Paarung(int disznr, int mklnr, int kampfnr, int heimvrnr, int heimmschnr,
                                  int gastvrnr, int gastmschnr) {
    return Zeile("Gegner", {disznr, mklnr, kampfnr, heimvrnr, heimmschnr, gastvrnr, gastmschnr});
}

Testverzeichnis::Testverzeichnis() {
    std::random_device zufall;
    // Two random numbers in the name keep tests that run at the same time apart;
    // create_directories would accept an existing directory without an error.
    pfad_ = std::filesystem::temp_directory_path() /
            ("zsf-test-" + std::to_string(zufall()) + std::to_string(zufall()));
    std::filesystem::create_directories(pfad_);
}

Testverzeichnis::~Testverzeichnis() {
    std::error_code ec;
    // The overload with an error code reports a failed removal there instead of throwing, which in
    // a destructor would end the program.
    std::filesystem::remove_all(pfad_, ec);
}

std::string DateiLesen(const std::filesystem::path& pfad) {
    // A file that cannot be opened gives an empty string, just as an empty file does.
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

void DateiSchreiben(const std::filesystem::path& pfad, const std::string& inhalt) {
    // The stream is flushed and closed on return, so the caller can read the file at once.
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei << inhalt;
}

void ZweiVereineSaison(Saisonbauer& s) {
    ZweiVereineSaisonMitNamen(s, {});
}

void ZweiVereineSaisonMitNamen(Saisonbauer& s, const ZweiVereineNamen& namen) {
    // Each club wins once: 1500 to 1400 under ergnr 1 for club 1, 1490 to 1450 under ergnr 2 for
    // club 2. Both therefore reach 2 plus and 2 minus, and only the sums of ringe, 2950 and 2890,
    // separate them.
    s.Disziplin(0, namen.disziplin, "2026/27")
        .Verein(1, namen.verein1)
        .Verein(2, namen.verein2)
        .Schuetze(11, 1, namen.schuetze11)
        .Schuetze(21, 2, namen.schuetze21)
        .Klasse(0, 1, namen.klasse, 2)
        .Termin(0, 1, 1, "01.10.2026")
        .Termin(0, 1, 2, "15.10.2026")
        .Mannschaft(0, 1, 1, 1, 1)
        .Mannschaft(0, 1, 2, 2, 1)
        .Paarung(0, 1, 1, 1, 1, 2, 1)
        .Paarung(0, 1, 2, 2, 1, 1, 1)
        .Mschergebnis(0, 1, 1, 1, 1, 1500, 2, 0)
        .Mschergebnis(0, 1, 2, 1, 1, 1400, 0, 2)
        .Mschergebnis(0, 1, 1, 1, 2, 1450, 0, 2)
        .Mschergebnis(0, 1, 2, 1, 2, 1490, 2, 0)
        .Schuetzenergebnis(0, 11, 1, 380, 1, 1, 1)
        .Schuetzenergebnis(0, 21, 1, 370, 1, 2, 1);
}

} // namespace zsf::test
