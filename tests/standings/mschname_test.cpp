/*
 * Builds small seasons in a test state and checks two lookups on them: a team's display name and a
 * discipline's number of rounds.
 */
#include "standings/anzahl_durchgaenge.h"
#include "standings/mschname.h"
#include "storage/cp1252.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

TEST(MschName, VereinsnameUndRoemischeMannschaftsnummer) {
    test::TestZustand t;
    t.Saison(
        [](test::Saisonbauer& s) { s.Verein(7, "SV Tell").Verein(8, Cp1252("Schützengilde")); });
    // The tested numbers from 1 to 20 give a Roman numeral; 0 and -3 leave two blanks after the
    // club's name, 21 just one.
    struct Fall {
        int vrnr;
        int rmschnr;
        std::string name;
    } faelle[] = {
        {7, 1, "SV Tell I"},
        {7, 4, "SV Tell IV"},
        {7, 9, "SV Tell IX"},
        {7, 14, "SV Tell XIV"},
        {7, 19, "SV Tell XIX"},
        {7, 20, "SV Tell XX"},
        {7, 0, "SV Tell  "},
        {7, -3, "SV Tell  "},
        {7, 21, "SV Tell "},
        {8, 2, Cp1252("Schützengilde II")},
        {9, 2, ""}, // unknown club: no numeral either
        {9, 0, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(MschName(t.z, f.vrnr, f.rmschnr), f.name) << f.vrnr << "/" << f.rmschnr;
}

TEST(AnzahlDurchgaenge, MeisteTermineEinerKlasseDerDisziplin) {
    test::TestZustand t;
    t.Saison([](test::Saisonbauer& s) {
        s.Klasse(0, 1, "Kreisliga", 4).Klasse(0, 2, "Kreisklasse", 10).Klasse(0, 3, "A", 6);
        s.Klasse(1, 1, "Kreisliga", 12);
    });
    // The largest of 4, 10 and 6 counts, and the 12 of the other discipline stays out; without
    // classes the result is 0.
    EXPECT_EQ(AnzahlDurchgaenge(t.z, 0), 10);
    EXPECT_EQ(AnzahlDurchgaenge(t.z, 1), 12);
    EXPECT_EQ(AnzahlDurchgaenge(t.z, 2), 0);
}

} // namespace
} // namespace zsf
