/*
 * Writes demo seasons to a test directory and checks the raw files: the same size and seed give
 * the same bytes, the file holds its mark, a block with two texts and then the SQLite image, and a
 * failed write leaves nothing behind. The matches and scores of the season play no part here.
 */
#include "beispiel/beispielsaison.h"
#include "storage/ergebnisdatei.h"
#include "storage/intdat.h"
#include "storage/stammdaten.h"
#include "support/saisonbauer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>

namespace zsf {
namespace {

TEST(Beispielsaison, GleicherSeedGibtGleicheBytesAndererSeedAndere) {
    test::Testverzeichnis dir;
    ASSERT_TRUE(BeispielsaisonSchreiben(dir / "a.zsf", 1, 7));
    ASSERT_TRUE(BeispielsaisonSchreiben(dir / "b.zsf", 1, 7));
    ASSERT_TRUE(BeispielsaisonSchreiben(dir / "c.zsf", 1, 8));
    const auto a = test::DateiLesen(dir / "a.zsf");
    EXPECT_EQ(a, test::DateiLesen(dir / "b.zsf"));
    EXPECT_NE(a, test::DateiLesen(dir / "c.zsf"));
    // Nothing but the three results files is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.pfad()), {}), 3);
}

TEST(Beispielsaison, KopfUndWettkampfdatenTragenNurKreisUndDatenstand) {
    test::Testverzeichnis dir;
    ASSERT_TRUE(BeispielsaisonSchreiben(dir / "a.zsf", 1, 3));
    const auto datei = test::DateiLesen(dir / "a.zsf");
    // The fixed offsets read below need this length; without it memcpy could read past the end of
    // a short file.
    ASSERT_GT(datei.size(), kBildOffset);
    const Kennung kennung = Dateikennung();
    EXPECT_EQ(datei.substr(0, kKennungLaenge), std::string(kennung.bytes, sizeof kennung.bytes));
    // The length 16 is given because the text ends in a zero byte, which a plain C string would
    // drop.
    EXPECT_EQ(datei.substr(kBildOffset, 16), std::string("SQLite format 3\0", 16));

    _wettkampfdaten w;
    std::memcpy(w.bytes, datei.data() + kKennungLaenge, sizeof w.bytes);
    EXPECT_TRUE(std::regex_match(w.gauname(), std::regex("Kreis .+"))) << w.gauname();
    EXPECT_LE(w.gauname().size(), 29u);
    EXPECT_TRUE(std::regex_match(w.datenstand(), std::regex(R"(\d\d\.\d\d\.20\d\d)")));
    // The ends come from the actual text lengths, so unused bytes behind a text within its field
    // must be zero as well.
    const std::size_t gauEnde = _wettkampfdaten::kGaunameOffset + w.gauname().size();
    const std::size_t standEnde = _wettkampfdaten::kDatenstandOffset + w.datenstand().size();
    for (std::size_t i = 0; i < sizeof w.bytes; ++i) {
        const bool feld = (i >= _wettkampfdaten::kGaunameOffset && i < gauEnde) ||
                          (i >= _wettkampfdaten::kDatenstandOffset && i < standEnde);
        if (!feld) {
            ASSERT_EQ(w.bytes[i], 0) << "Offset " << i;
        }
    }
}

TEST(Beispielsaison, FehlschlagMeldetFalschUndHinterlaesstNichts) {
    test::Testverzeichnis dir;
    // The first call fails as its directory does not exist, the second because of size 0.
    EXPECT_FALSE(BeispielsaisonSchreiben(dir / "fehlt" / "a.zsf", 1, 1));
    EXPECT_FALSE(BeispielsaisonSchreiben(dir / "b.zsf", 0, 1));
    EXPECT_TRUE(std::filesystem::is_empty(dir.pfad()));
}

} // namespace
} // namespace zsf
