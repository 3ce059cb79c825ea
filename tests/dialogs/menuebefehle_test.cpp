/*
 * Drives the menu commands for font size, download address and info text against a TestZustand
 * whose recording dialogs answer from scripted queues and log what they were shown. A test fills
 * the queue, calls the click function and then compares the application state, the saved
 * configuration file or the recorded texts. The last test stands apart: it checks the program
 * description directly, without any state.
 */
#include "dialogs/menuebefehle.h"
#include "dialogs/programmbeschreibung.h"
#include "download/downloadbefehl.h"
#include "storage/feldtext.h"
#include "support/testzustand.h"
#include "views/rahmen.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

class Menuebefehle : public ::testing::Test {
protected:
    AufzeichnendeDialoge& dialoge() { return t.aufzeichnung.fensterdialoge(); }
    std::filesystem::path Konfig() { return t.z.zsfl_intdat.konfigpfad; }
    test::TestZustand t;
};

// Reads four bytes from offset as a little-endian number: 18 00 00 00 in hex gives 24. The casts
// to unsigned char keep bytes from 80 hex up from being sign-extended into the higher ones. bytes
// must reach at least to offset + 3.
std::int32_t Int32An(const std::string& bytes, std::size_t offset) {
    return static_cast<std::int32_t>(static_cast<unsigned char>(bytes[offset]) |
                                     static_cast<unsigned char>(bytes[offset + 1]) << 8 |
                                     static_cast<unsigned char>(bytes[offset + 2]) << 16 |
                                     static_cast<unsigned char>(bytes[offset + 3]) << 24);
}

TEST_F(Menuebefehle, SchriftgroesseGiltSofortUndWirdGespeichert) {
    t.Saison([](test::Saisonbauer& s) {
        s.Disziplin(0, "Luftgewehr", "2026/27")
            .Verein(1, "SV Tell")
            .Klasse(0, 1, "Kreisliga", 3)
            .Mannschaft(0, 1, 1, 1, 1);
    });
    FormShow(t.z);
    // Emptied on purpose, so that entries found after the click can come only from a rebuild.
    t.z.Form1.ListViewMschTabelle.Items.clear();
    dialoge().schriftwahlen = {2};

    Schrift1Click(t.z);

    for (const ListView* liste : Ergebnislisten(t.z.Form1))
        EXPECT_EQ(liste->FontSize, 24);
    const auto konfig = test::DateiLesen(Konfig());
    // An ASSERT, because the reads below index into the string and need its full length.
    ASSERT_EQ(konfig.size(), 3811u);
    EXPECT_EQ(Int32An(konfig, 3799), 24);
    EXPECT_EQ(Int32An(konfig, 3807), 2);
    EXPECT_FALSE(t.z.Form1.ListViewMschTabelle.Items.empty()); // the active tab was rebuilt

    // Closed by the title bar: nothing changes, nothing is written.
    std::filesystem::remove(Konfig());
    dialoge().schriftwahlen = {std::nullopt};
    Schrift1Click(t.z);
    EXPECT_FALSE(std::filesystem::exists(Konfig()));
    EXPECT_EQ(t.z.zsfl_intdat.schrift_geaendert, 0);
    EXPECT_EQ(t.z.stammdaten.schriftgroesse.Wert(), 24);
    // Each showing selects the last choice, the first entry after the defaults.
    EXPECT_EQ(dialoge().gezeigteSchriftwahlen, (std::vector<int>{0, 2}));
}

TEST_F(Menuebefehle, AdresseNurMitOkUebernommen) {
    const std::string alt = FeldLesen(t.z.stammdaten.url);
    // The first answer stands for closing the dialog without OK, the second for confirming a new
    // address.
    dialoge().adressen = {std::nullopt, "http://example.org/neu/Kreis.zsf"};
    URL1Click(t.z);
    EXPECT_EQ(FeldLesen(t.z.stammdaten.url), alt);

    URL1Click(t.z);
    EXPECT_EQ(dialoge().gezeigteAdressen, (std::vector<std::string>{alt, alt}));
    DownloadF21Click(t.z);
    EXPECT_EQ(t.aufzeichnung.http().anfragen.front(), "HEAD http://example.org/neu/Kreis.zsf");
}

TEST_F(Menuebefehle, InfoNenntDenWettkampfleiterJederDisziplin) {
    t.Saison([](test::Saisonbauer& s) {
        // The last argument links a discipline to its leader. Number 7 has no leader record, so
        // Kleinkaliber gets no line in the expected text.
        s.Disziplin(0, "Luftgewehr", "2026/27", 1)
            .Disziplin(1, "Luftpistole", "2026/27", 1)
            .Disziplin(2, "Kleinkaliber", "2026/27", 7)
            .Wettkampfleiter(1, "J\xFCrgen", "07071 1", "lg@example.org");
    });
    Info1Click(t.z);
    ASSERT_EQ(dialoge().infotexte.size(), 1u);
    EXPECT_EQ(dialoge().infotexte[0],
              Programmbeschreibung() +
                  "\r\nWettkampfleiter Luftgewehr: J\xFCrgen, Fax: 07071 1, Mail: lg@example.org"
                  "\r\nWettkampfleiter Luftpistole: J\xFCrgen, Fax: 07071 1, Mail: lg@example.org"
                  " ");
}

TEST(Programmbeschreibung, NenntJedenMenuepunkt) {
    const std::string text = Programmbeschreibung();
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(text.rfind("Programmbeschreibung:\r\n", 0), 0u);
    for (const char* teil :
         {"\r\nBedienung:\r\n",
          "Datei->\xD6"
          "ffnen",
          "Datei->Download F2", "Datei->Speichern unter", "Datei->Programm beenden", "Drucken F6",
          "Zwischenspeicher F4", "Einstellungen", ".zsf", "Wettkampfleiter"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil;
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1); // lines end with CR LF
}

} // namespace
} // namespace zsf
