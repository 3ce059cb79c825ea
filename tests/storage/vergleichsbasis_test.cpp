#include "storage/ergebnisdatei.h"
#include "storage/vergleichsbasis.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

using test::DateiLesen;

void Saison(test::Saisonbauer& s, int ringe) {
    s.Disziplin(0, "Luftgewehr", "2026/27").Verein(1, "SV Tell").Schuetze(11, 1, "Tell, Anna");
    s.Schuetzenergebnis(0, 11, 1, ringe, 1, 1, 1);
}

class Vergleichsbasis : public ::testing::Test {
protected:
    std::filesystem::path Datei(int ringe) {
        const auto pfad = t.verzeichnis / ("saison" + std::to_string(ringe) + ".zsf");
        test::ErgebnisdateiBauen(pfad, [ringe](test::Saisonbauer& s) { Saison(s, ringe); });
        return pfad;
    }
    std::optional<std::filesystem::path> Basis() {
        return VergleichsbasisFinden(t.z.zsfl_intdat.dbpfad);
    }
    std::string Arbeitsdatenbank() { return DateiLesen(t.z.zsfl_intdat.dbpfad); }

    test::TestZustand t;
};

TEST_F(Vergleichsbasis, JedeEinlesungBehaeltDieErsetzteDatenbank) {
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, Datei(3800)));
    EXPECT_FALSE(Basis()); // the empty working database of the first start is no season
    const auto erste = Arbeitsdatenbank();
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, Datei(3700)));
    ASSERT_TRUE(Basis());
    EXPECT_EQ(Basis()->filename(), "Zsfleitung.vorher.db");
    EXPECT_EQ(DateiLesen(*Basis()), erste);
    const auto zweite = Arbeitsdatenbank();

    // A refused import changes neither file.
    test::DateiSchreiben(t.verzeichnis / "kaputt.zsf", "keine Ergebnisdatei");
    EXPECT_FALSE(ErgebnisdateiEinlesen(t.z, t.verzeichnis / "kaputt.zsf"));
    EXPECT_EQ(Arbeitsdatenbank(), zweite);
    EXPECT_EQ(DateiLesen(*Basis()), erste);
}

// What an import killed before or after it replaced the working database leaves: the coming
// base beside it, either the working database itself under a second name or the one it replaced.
TEST_F(Vergleichsbasis, GetoeteteEinlesungHinterlaesstEinGanzesPaar) {
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, Datei(3800)));
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, Datei(3700)));
    const auto basis = DateiLesen(*Basis()), arbeit = Arbeitsdatenbank();
    const auto kommend = t.verzeichnis / "Zsfleitung.vorher.db.~kommend";

    // Killed before: the coming base is the working database, the old pair stands.
    std::filesystem::create_hard_link(t.z.zsfl_intdat.dbpfad, kommend);
    EXPECT_EQ(DateiLesen(*Basis()), basis);
    // Killed after: the working database is another file, the coming base is its base.
    std::filesystem::remove(kommend);
    test::DateiSchreiben(kommend, "die ersetzte Datenbank");
    EXPECT_EQ(*Basis(), kommend);
    // The next import first finishes the killed one, then keeps what it replaces.
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, Datei(3600)));
    EXPECT_EQ(DateiLesen(*Basis()), arbeit);
    EXPECT_FALSE(std::filesystem::exists(kommend));
}

} // namespace
} // namespace zsf
