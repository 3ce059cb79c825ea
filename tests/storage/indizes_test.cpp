// The indexes and kept statements only make lookups faster: every list, clipboard text and
// printout must come out byte for byte as without them, tied and duplicate rows included.

#include "app/cli/auswahl.h"
#include "app/cli/rundgang.h"
#include "beispiel/beispielsaison.h"
#include "storage/ergebnisdatei.h"
#include "storage/indizes.h"
#include "storage/sprintf.h"
#include "support/gezeigtes.h"
#include "support/testzustand.h"
#include "zustand/programmstart.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

long long Indexzahl(const Datenbank& db) {
    return db
        .Abfragen("SELECT count(*) FROM sqlite_master WHERE type='index' AND name LIKE "
                  "'zsf\\_%' ESCAPE '\\';")
        .Zahl(0, 0);
}

// What the user sees of one selection: the lists, the clipboard text and the printout.
std::string Ausgaben(test::TestZustand& t, const Auswahl& a) {
    std::string fehler;
    if (!AuswahlTreffen(t.z, a, fehler))
        return "Fehler: " + fehler;
    return test::Gezeigtes(t.z, t.aufzeichnung);
}

// Compares every selection of the given disciplines with and without indexes and kept
// statements.
void OhneUndMitGleich(test::TestZustand& t, const std::vector<long long>& disziplinen) {
    ASSERT_EQ(Indexzahl(t.z.db), 11);
    std::vector<Auswahl> auswahlen;
    for (const long long d : disziplinen)
        for (const auto& a : Rundgang(t.z, d))
            auswahlen.push_back(a);
    ASSERT_GT(auswahlen.size(), 30u);

    std::vector<std::string> mit;
    for (const auto& a : auswahlen)
        mit.push_back(Ausgaben(t, a));

    IndizesEntfernen(t.z.db);
    t.z.db.Zwischenspeichern(false);
    ASSERT_EQ(Indexzahl(t.z.db), 0);
    for (std::size_t i = 0; i < auswahlen.size(); ++i) {
        SCOPED_TRACE(AuswahlBeschreibung(auswahlen[i]));
        EXPECT_EQ(mit[i].rfind("Fehler", 0), std::string::npos) << mit[i];
        EXPECT_EQ(Ausgaben(t, auswahlen[i]), mit[i]);
    }
}

TEST(Indizes, BeispielsaisonZeigtMitUndOhneDasselbe) {
    test::TestZustand t;
    const auto datei = t.verzeichnis / "beispiel.zsf";
    ASSERT_TRUE(BeispielsaisonSchreiben(datei, 1, 5));
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, datei));
    OhneUndMitGleich(t, {0});
}

// Rows in no particular order, ties on every sort key, a class name used twice, results filed
// twice or alike, and a team flag that is a text: the order in which a lookup returns such rows
// shows in the lists.
void Gleichstaende(test::Saisonbauer& s) {
    s.Disziplin(0, "Luftgewehr", "2026/27")
        .Verein(3, "SG Nord")
        .Verein(1, "SV Tell")
        .Verein(2, "SV Ost")
        .Klasse(0, 2, "Kreisklasse", 3)
        .Klasse(0, 1, "Kreisliga", 3)
        .Klasse(0, 5, "Bezirksliga", 2)
        .Klasse(0, 3, "Bezirksliga", 2)
        .Mannschaft(0, 3, 1, 2, 2)
        .Mannschaft(0, 5, 1, 1, 3)
        .Mschergebnis(0, 3, 2, 2, 1, 1600, 2, 0)
        .Mschergebnis(0, 5, 1, 3, 1, 1650, 2, 0)
        .Termin(0, 1, 2, "12.10.2026")
        .Termin(0, 1, 1, "01.10.2026")
        .Mannschaft(0, 1, 2, 2, 1)
        .Mannschaft(0, 1, 1, 1, 1)
        .Mannschaft(0, 1, 3, 3, 1)
        .Mannschaft(0, 2, 1, 1, 2)
        .Mannschaft(0, 2, 2, 3, 2)
        .Paarung(0, 1, 2, 2, 1, 3, 1)
        .Paarung(0, 1, 1, 1, 1, 2, 1)
        .Paarung(0, 2, 1, 3, 2, 1, 2)
        .Mschergebnis(0, 1, 2, 1, 2, 1800, 2, 0)
        .Mschergebnis(0, 1, 1, 1, 1, 1800, 2, 0)
        .Mschergebnis(0, 1, 2, 1, 1, 1800, 2, 0)
        .Mschergebnis(0, 1, 1, 1, 2, 1800, 2, 0)
        .Mschergebnis(0, 1, 3, 1, 2, 1750, 0, 2)
        .Mschergebnis(0, 1, 3, 1, 2, 1790, 0, 2)
        .Mschergebnis(0, 2, 1, 2, 1, 1700, 2, 0)
        .Mschergebnis(0, 2, 3, 2, 1, 1700, 0, 2);
    // Shooter 10 belongs to two clubs; 11 to 14 tie on their averages; 12 has two names in
    // his club, the first of them filed twice (the later distinct name is the one shown).
    for (const auto& [passnr, vrnr, name] :
         std::vector<std::tuple<int, int, std::string>>{{14, 3, "Zeller, Ida"},
                                                        {10, 1, "Berg, Anna"},
                                                        {12, 2, "Adler, Max"},
                                                        {10, 2, "Berg, Anna"},
                                                        {11, 1, "Adler, Max"},
                                                        {13, 3, "Berg, Anna"},
                                                        {12, 2, "Adler, Moritz"},
                                                        {12, 2, "Adler, Max"}})
        s.Schuetze(passnr, vrnr, name);
    s.Schuetzenergebnis(0, 10, 1, 850, 1, 1, 1, 0)
        .Schuetzenergebnis(0, 13, 2, 900, 1, 3, 1)
        .Schuetzenergebnis(0, 11, 2, 900, 1, 1, 1)
        .Schuetzenergebnis(0, 14, 1, 900, 1, 3, 1)
        .Schuetzenergebnis(0, 12, 1, 900, 1, 2, 1)
        .Schuetzenergebnis(0, 10, 2, 880, 1, 2, 1)
        .Schuetzenergebnis(0, 10, 1, 900, 1, 1, 1)
        .Schuetzenergebnis(0, 10, 1, 900, 2, 1, 2, 0)
        .Schuetzenergebnis(0, 11, 1, 900, 1, 1, 1)
        .Schuetzenergebnis(0, 13, 1, 900, 1, 3, 1)
        .Schuetzenergebnis(0, 12, 2, 900, 2, 2, 1, 0)
        .Schuetzenergebnis(0, 14, 2, 900, 1, 3, 1)
        .Schuetzenergebnis(0, 11, 2, 870, 2, 1, 2, 0)
        .Schuetzenergebnis(0, 12, 1, 900, 2, 2, 1)
        .Schuetzenergebnis(0, 11, 1, 900, 1, 1, 1)
        .Zeile("Schuetzenerg", {"11x", 0, 880, 1, 1, 1, 1, 1})
        .Zeile("Schuetzenerg", {11, 0, 860, 1, 1, 1, nullptr, 1})
        .Zeile("Schuetzenerg", {12, 0, 870, 2, "x", 1, 2, 1});
    // Pass numbers stored as texts, beyond 32 bits or as fractions (the column makes "12.25" a
    // real) that read as those of shooters with results.
    s.Zeile("Schuetzen", {"11x", 1, "Adler, Max", "", "", "1", 0, 0})
        .Zeile("Schuetzen", {" 14", 3, "Zeller, Ida", "", "", "1", 0, 0})
        .Zeile("Schuetzen", {(1LL << 32) + 13, 3, "Berg, Anna", "", "", "1", 0, 0})
        .Zeile("Schuetzen", {"12.25", 2, "Adler, Moritz", "", "", "1", 0, 0})
        .Zeile("Schuetzen", {"0.00001", 1, "Adler, Max", "", "", "1", 0, 0});
}

TEST(Indizes, GleichstaendeUndDoppelteZeilenBehaltenIhreReihenfolge) {
    test::TestZustand t;
    const auto datei = t.verzeichnis / "gleich.zsf";
    test::ErgebnisdateiBauen(datei, Gleichstaende);
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, datei));
    OhneUndMitGleich(t, {0});
}

TEST(Indizes, EntstehenBeimStartWennSieFehlen) {
    test::TestZustand t;
    const auto datei = t.verzeichnis / "gleich.zsf";
    test::ErgebnisdateiBauen(datei, Gleichstaende);
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, datei));
    IndizesEntfernen(t.z.db);
    ProgrammBeenden(t.z);

    Programmzustand z(t.aufzeichnung.plattform());
    ProgrammStarten(z, t.verzeichnis.pfad());
    EXPECT_EQ(Indexzahl(z.db), 11);
    EXPECT_TRUE(t.aufzeichnung.boxen().empty());
}

} // namespace
} // namespace zsf
