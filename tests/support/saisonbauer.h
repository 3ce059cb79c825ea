#pragma once

#include "storage/datenbank.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace zsf::test {

// One cell of a fixture row: a number, a text (Windows-1252) or NULL.
using Wert = std::variant<long long, std::string, std::nullptr_t>;

// Builds a small season into a real SQLite database: all sixteen tables, then the rows a
// test asks for, in one transaction that ends with the builder. Texts are stored as given, in
// Windows-1252.
class Saisonbauer {
public:
    explicit Saisonbauer(Datenbank& db);
    ~Saisonbauer();
    Saisonbauer(const Saisonbauer&) = delete;
    Saisonbauer& operator=(const Saisonbauer&) = delete;

    // Any statement, for tables of another shape or triggers; it must succeed.
    Saisonbauer& Sql(const std::string& sql);

    // A row for every column of the table, in column order.
    Saisonbauer& Zeile(const std::string& tabelle, const std::vector<Wert>& werte);

    Saisonbauer& Disziplin(int nr, const std::string& name, const std::string& saison,
                           int wklnr = 0, int zehntelflag = 0);
    Saisonbauer& Wettkampfleiter(int nr, const std::string& name, const std::string& fax,
                                 const std::string& mail);
    Saisonbauer& Verein(int nummer, const std::string& name);
    Saisonbauer& Schuetze(int passnr, int vrnr, const std::string& name,
                          const std::string& aktiv = "1");
    Saisonbauer& Klasse(int disznr, int nr, const std::string& name, int termine);
    Saisonbauer& Termin(int disznr, int mklnr, int runde, const std::string& datum);
    Saisonbauer& Mannschaft(int disznr, int mklnr, int pos, int vrnr, int rmschnr);
    Saisonbauer& Mschergebnis(int disznr, int mklnr, int vrnr, int rmschnr, int ergnr, int ringe,
                              int plus, int minus, int korrektur = 0);
    Saisonbauer& Schuetzenergebnis(int disznr, int schnr, int ergnr, int ringe, int mschklnr,
                                   int vrnr, int mschnr, int mschflag = 1);
    Saisonbauer& Paarung(int disznr, int mklnr, int kampfnr, int heimvrnr, int heimmschnr,
                         int gastvrnr, int gastmschnr);

private:
    Datenbank& db_;
};

// The names of ZweiVereineSaison.
struct ZweiVereineNamen {
    std::string disziplin = "Luftgewehr";
    std::string verein1 = "SV Tell", verein2 = "SG Nord";
    std::string schuetze11 = "Tell, Anna", schuetze21 = "Nord, Ida";
    std::string klasse = "Kreisliga";
};

// Two clubs with a team each in one class ("Kreisliga") over two rounds with their team
// results; Anna (pass 11, SV Tell) and Ida (pass 21, SG Nord) shoot in round 1. Tests add the
// shooter results of round 2 they need.
void ZweiVereineSaison(Saisonbauer& s);
void ZweiVereineSaisonMitNamen(Saisonbauer& s, const ZweiVereineNamen& namen);

// A fresh empty directory that is removed with everything in it at the end of the test.
class Testverzeichnis {
public:
    Testverzeichnis();
    ~Testverzeichnis();
    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path operator/(const std::string& name) const { return pfad_ / name; }

private:
    std::filesystem::path pfad_;
};

std::string DateiLesen(const std::filesystem::path& pfad);
void DateiSchreiben(const std::filesystem::path& pfad, const std::string& inhalt);

} // namespace zsf::test
