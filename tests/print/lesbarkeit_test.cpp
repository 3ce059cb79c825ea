#include "platform/aufzeichnende_druckflaeche.h"
#include "print/einzel_ergebnisse_drucken.h"
#include "print/klassen_ergebnisse_drucken.h"
#include "print/msch_ergebnisse_drucken.h"
#include "print/msch_tabellen_drucken.h"
#include "print/vereins_ergebnisse_drucken.h"
#include "standings/eerg_sortdaten_berechnen.h"
#include "standings/msch_tabellen_berechnen.h"
#include "support/lange_saison.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

std::string Beschreibung(const GedruckterText& t) {
    return "\"" + t.text + "\" (Seite " + std::to_string(t.seite) + ", " + std::to_string(t.x) +
           ", " + std::to_string(t.y) + ")";
}

// What a reader could not read in the last job: texts whose characters overprint each other
// and texts that leave the page. On the recording surface a character is as wide and as high
// as its size; blanks at the ends of a text print nothing.
std::vector<std::string> Unlesbares(const AufzeichnendeDruckflaeche& f) {
    struct Flaeche {
        const GedruckterText* text;
        int links, rechts, oben, unten;
    };
    std::vector<Flaeche> flaechen;
    std::vector<std::string> befund;
    for (const auto& t : f.texte()) {
        const auto anfang = t.text.find_first_not_of(' ');
        if (anfang == std::string::npos)
            continue;
        const auto ende = t.text.find_last_not_of(' ') + 1;
        const Flaeche neu{&t, t.x + static_cast<int>(anfang) * t.groesse,
                          t.x + static_cast<int>(ende) * t.groesse, t.y, t.y + t.groesse};
        if (neu.links < 0 || neu.rechts > f.PageWidth() || neu.oben < 0 ||
            neu.unten > f.PageHeight())
            befund.push_back("ausserhalb der Seite: " + Beschreibung(t));
        for (const auto& alt : flaechen)
            if (alt.text->seite == t.seite && alt.links < neu.rechts && neu.links < alt.rechts &&
                alt.oben < neu.unten && neu.oben < alt.unten)
                befund.push_back(Beschreibung(*alt.text) + " und " + Beschreibung(t));
        flaechen.push_back(neu);
    }
    return befund;
}

using Druck = void (*)(Programmzustand&, Druckflaeche&, _druckauftrag);

enum class Rangliste { Keine, Durchgang, Ringschnitte };

struct Druckfall {
    const char* name;
    Druck drucken;
    _druckauftrag auftrag;
    Rangliste rangliste = Rangliste::Keine;
};

void Tabellen(Programmzustand& z, Druckflaeche& d, _druckauftrag a) {
    MschTabellenBerechnen(z, a.kampfindex, a.disznr);
    MschTabellenDrucken(z, d, a);
}
void Einzel(Programmzustand& z, Druckflaeche& d, _druckauftrag a) {
    EinzelErgebnisseDrucken(z, d, a);
}
void Verein(Programmzustand& z, Druckflaeche& d, _druckauftrag a) {
    VereinsErgebnisseDrucken(z, d, a);
}

// A page of A4's proportions on which a character of 12 points is one unit wide, as the
// digits of the print font are on paper: portrait u = 12, landscape u = 1697 / 140 = 12. (On
// the usual test page a character is 1.2 units wide, and the columns of numbers, laid out for
// the print font, would not hold them.)
TEST(Lesbarkeit, LangeNamenUndVierzehnDurchgaengeMitZehntelnInAllenAusdrucken) {
    test::TestZustand t;
    t.Saison(test::LangeSaison);
    const _druckauftrag letzte{
        .kampfindex = test::kLangeSaisonRunden - 1, .zehntelflag = 1, .min_anzerg = 1};
    auto mit = [&](int anzeige, int mklnr = 0, int vrnr = 0) {
        auto a = letzte;
        a.anzeige = anzeige;
        a.mklnr = mklnr;
        a.vrnr = vrnr;
        return a;
    };
    const Druckfall faelle[] = {
        {"Starttabellen", Tabellen, mit(0)},
        {"Mannschaftstabellen", Tabellen, mit(1)},
        {"Begegnungen", MschErgebnisseDrucken, mit(0)},
        {"Mannschaftsringschnitte", MschErgebnisseDrucken, mit(1)},
        {"Aufstellungen", MschErgebnisseDrucken, mit(2, 1)},
        {"Einzelergebnisse", Einzel, mit(0), Rangliste::Durchgang},
        {"Einzelringschnitte", Einzel, mit(1, 1), Rangliste::Ringschnitte},
        {"Einzelringschnitte mit Einzelergebnissen", Einzel, mit(2), Rangliste::Ringschnitte},
        {"dieselben einer Klasse", Einzel, mit(2, 2), Rangliste::Ringschnitte},
        {"Klasse im Durchgang", KlassenErgebnisseDrucken, mit(0, 1), Rangliste::Durchgang},
        {"Klasse mit Ringschnitten", KlassenErgebnisseDrucken, mit(1, 1), Rangliste::Ringschnitte},
        {"Klasse mit Begegnungen", KlassenErgebnisseDrucken, mit(2, 1)},
        {"Verein", Verein, mit(0, 0, 1)},
    };
    AufzeichnendeDruckflaeche flaeche(1200, 1697);
    for (const auto& f : faelle) {
        if (f.rangliste != Rangliste::Keine)
            EergSortdatenBerechnen(t.z, f.rangliste == Rangliste::Ringschnitte ? 1 : 0,
                                   f.auftrag.mklnr, f.auftrag.kampfindex, 0, 1, 0);
        flaeche.Leeren();
        f.drucken(t.z, flaeche, f.auftrag);
        ASSERT_FALSE(flaeche.texte().empty()) << f.name;
        EXPECT_EQ(Unlesbares(flaeche), std::vector<std::string>()) << f.name;
    }
}

} // namespace
} // namespace zsf
