// A command makes its choices on a program just started and lets only its last choice fill the
// lists. Whatever view the configuration keeps, it must show byte for byte what replaying every
// choice shows, or else ask for the replay.

#include "app/cli/auswahl.h"
#include "app/cli/rundgang.h"
#include "beispiel/beispielsaison.h"
#include "storage/ergebnisdatei.h"
#include "support/gezeigtes.h"
#include "support/testzustand.h"
#include "views/rahmen.h"
#include "zustand/programmstart.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

struct Start {
    const char* name;
    Auswahl ansicht; // the view the window was closed on
};

void PrintTo(const Start& start, std::ostream* os) {
    *os << start.name;
}

// The selection as made on a program just started: the shown outcome, or why it failed.
struct Ergebnis {
    Auswahlausgang ausgang;
    std::string gezeigt;
};

Ergebnis Waehlen(const std::filesystem::path& verzeichnis, const Auswahl& a, bool direkt) {
    AufzeichnendePlattform aufzeichnung;
    Programmzustand z(aufzeichnung.plattform());
    ProgrammNurLesendStarten(z, verzeichnis);
    std::string fehler;
    const auto ausgang = direkt                         ? AuswahlDirektTreffen(z, a, fehler)
                         : AuswahlTreffen(z, a, fehler) ? Auswahlausgang::Getroffen
                                                        : Auswahlausgang::Fehler;
    if (ausgang != Auswahlausgang::Getroffen)
        return {ausgang, fehler};
    return {ausgang, test::Gezeigtes(z, aufzeichnung)};
}

class Direktauswahl : public ::testing::TestWithParam<Start> {};

TEST_P(Direktauswahl, ZeigtDasselbeWieJedeWahlNachgespielt) {
    test::TestZustand t;
    const auto datei = t.verzeichnis / "beispiel.zsf";
    ASSERT_TRUE(BeispielsaisonSchreiben(datei, 1, 5));
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, datei));
    std::vector<Auswahl> auswahlen;
    for (const auto& a : Rundgang(t.z, 0)) {
        auswahlen.push_back(a);
        // the same choices on the tab the window shows
        auto ohneReiter = a;
        ohneReiter.tab.reset();
        ohneReiter.anzeige.reset();
        auswahlen.push_back(ohneReiter);
        // a choice offered only once the view has set its selectors
        auto mitMindestzahl = a;
        mitMindestzahl.minErg = 1;
        auswahlen.push_back(mitMindestzahl);
    }
    std::string fehler;
    ASSERT_TRUE(AuswahlTreffen(t.z, GetParam().ansicht, fehler)) << fehler;
    FormClose(t.z);
    ProgrammBeenden(t.z);

    std::size_t direkt = 0;
    for (const auto& a : auswahlen) {
        SCOPED_TRACE(AuswahlBeschreibung({.disziplin = 0, .tab = a.tab.value_or(-1)}) +
                     AuswahlBeschreibung({.disziplin = 0,
                                          .tab = 0,
                                          .klasse = a.klasse,
                                          .durchgang = a.durchgang,
                                          .verein = a.verein,
                                          .filter = a.filter}));
        const auto gewaehlt = Waehlen(t.verzeichnis.pfad(), a, true);
        if (gewaehlt.ausgang == Auswahlausgang::Nachspielen)
            continue;
        const auto nachgespielt = Waehlen(t.verzeichnis.pfad(), a, false);
        EXPECT_EQ(gewaehlt.ausgang, nachgespielt.ausgang);
        EXPECT_EQ(gewaehlt.gezeigt, nachgespielt.gezeigt);
        direkt += gewaehlt.ausgang == Auswahlausgang::Getroffen;
    }
    EXPECT_GT(direkt, auswahlen.size() / 3);
}

INSTANTIATE_TEST_SUITE_P(
    Startansichten, Direktauswahl,
    ::testing::Values(Start{"NachDemEinlesen", {.disziplin = 0}},
                      Start{"Klassentabelle", {.disziplin = 0, .tab = 3, .anzeige = 1}},
                      Start{"EinzelMitErgebnissen", {.disziplin = 0, .tab = 2, .anzeige = 2}},
                      Start{"Aufstellungen", {.disziplin = 0, .tab = 1, .anzeige = 2}},
                      Start{"Verein", {.disziplin = 0, .tab = 4, .filter = 1}}),
    [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zsf
