/*
 * Runs the ics command on a season imported in SetUp and checks its exit status, its output and
 * the calendar it writes. The first test goes through accepted selections, parses the written file
 * again and compares its name and event dates. The second goes through rejected calls, which must
 * leave no calendar behind. The commands of one test share a directory, so each sees the data that
 * SetUp imported.
 */
#include "support/kalender_lesen.h"
#include "support/testzustand.h"
#include "support/zsf_lauf.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

class IcsBefehl : public ::testing::Test {
protected:
    test::Zsflauf Zsf(std::vector<std::string> argumente) {
        return test::ZsfAusfuehren(dir.pfad(), std::move(argumente));
    }

    void SetUp() override {
        // Discipline 0 gains class 2, where club 3 meets the second team of club 2 on 22 October;
        // discipline 1 has one pairing of clubs 1 and 2 on 5 November. The dates expected below
        // rest on these entries.
        test::ErgebnisdateiBauen(dir / "saison.zsf", [](test::Saisonbauer& s) {
            test::ZweiVereineSaison(s);
            s.Disziplin(1, "Luftpistole", "2026/27")
                .Klasse(1, 1, "Kreisliga", 1)
                .Mannschaft(1, 1, 1, 1, 1)
                .Mannschaft(1, 1, 2, 2, 1)
                .Termin(1, 1, 1, "05.11.2026")
                .Paarung(1, 1, 1, 2, 1, 1, 1)
                .Klasse(0, 2, "Bezirksliga", 1)
                .Mannschaft(0, 2, 1, 2, 2)
                .Verein(3, "SV Ost")
                .Mannschaft(0, 2, 2, 3, 1)
                .Termin(0, 2, 1, "22.10.2026")
                .Paarung(0, 2, 1, 3, 1, 2, 2);
        });
        // A fatal failure in SetUp makes gtest skip the test body, so no case runs without
        // imported data.
        ASSERT_EQ(Zsf({"einlesen", (dir / "saison.zsf").string()}).status, 0);
    }

    // Must stay above ziel, whose initialiser uses it: members are initialised in the order of
    // their declaration.
    test::Testverzeichnis dir;
    std::string ziel = (dir / "termine.ics").string();
};

TEST_F(IcsBefehl, SchreibtDieTermineDerAuswahl) {
    // Club 1 takes no part in the pairing of 22 October, so --verein 1 keeps two of the three
    // dates. Without --disziplin the selection falls on discipline 0, which is why 5 November
    // turns up in the last case alone.
    const struct {
        std::vector<std::string> optionen;
        std::string name;
        std::vector<std::string> starts;
    } faelle[] = {
        {{}, "Luftgewehr", {"2026-10-01", "2026-10-15", "2026-10-22"}},
        {{"--klasse", "Bezirksliga"}, "Bezirksliga (Luftgewehr)", {"2026-10-22"}},
        {{"--verein", "1"}, "SV Tell (Luftgewehr)", {"2026-10-01", "2026-10-15"}},
        {{"--verein", "3"}, "SV Ost (Luftgewehr)", {"2026-10-22"}},
        {{"--disziplin", "1", "--verein", "1"}, "SV Tell (Luftpistole)", {"2026-11-05"}},
    };
    for (const auto& f : faelle) {
        std::vector<std::string> argumente = {"ics", ziel};
        argumente.insert(argumente.end(), f.optionen.begin(), f.optionen.end());
        const auto lauf = Zsf(argumente);
        ASSERT_EQ(lauf.status, 0) << f.name << lauf.fehler;
        EXPECT_EQ(lauf.aus, "Der Kalender mit " + std::to_string(f.starts.size()) +
                                " Terminen steht in der Datei " + ziel + ".\n");
        const auto k = test::KalenderLesen(ziel);
        ASSERT_EQ(k.fehler, "");
        EXPECT_EQ(k.name, f.name);
        std::vector<std::string> starts;
        for (const auto& e : k.ereignisse)
            starts.push_back(e.start);
        // Comparing vectors checks the order too: the events must stand in the file by date.
        EXPECT_EQ(starts, f.starts) << f.name;
    }
}

TEST_F(IcsBefehl, FehlerAufStandardfehlerMitStatusEins) {
    const std::string gebrauch =
        "Aufruf: zsf ics ZIELDATEI [--disziplin N] [--klasse NAME | --verein NR]\n";
    // Club 3 has a team in discipline 0 but none in discipline 1, so a number accepted above is
    // refused here.
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        {{"ics"}, gebrauch},
        {{"ics", ziel, "--klasse", "Kreisliga", "--verein", "1"}, gebrauch},
        {{"ics", ziel, "--klasse", "Oberliga"},
         "Die Klasse Oberliga gibt es in der Disziplin 0 nicht.\n"},
        {{"ics", ziel, "--verein", "9"}, "Den Verein 9 gibt es in der Disziplin 0 nicht.\n"},
        {{"ics", ziel, "--disziplin", "1", "--verein", "3"},
         "Den Verein 3 gibt es in der Disziplin 1 nicht.\n"},
        {{"ics", ziel, "--disziplin", "7"}, "Die Disziplin 7 gibt es nicht.\n"},
        {{"ics", ziel, "--verein", "eins"}, "Ungültiger Wert für --verein: eins\n"},
        {{"ics", ziel, "--tab", "1"}, "Die Option --tab gibt es für den Befehl ics nicht.\n"},
        {{"ics", (dir / "fehlt" / "x.ics").string()},
         "Die Datei " + (dir / "fehlt" / "x.ics").string() + " lässt sich nicht schreiben.\n"},
    };
    for (const auto& fall : faelle) {
        const auto lauf = Zsf(fall.argumente);
        EXPECT_EQ(lauf.status, 1) << fall.meldung;
        EXPECT_EQ(lauf.fehler, fall.meldung);
        EXPECT_EQ(lauf.aus, "");
    }
    EXPECT_FALSE(std::filesystem::exists(ziel));
}

} // namespace
} // namespace zsf
