#include "beispiel/beispielsaison.h"
#include "export/webseite.h"
#include "storage/ergebnisdatei.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <map>

namespace zsf {
namespace {

namespace fs = std::filesystem;

// The site of the demo season of size 1 stays small enough to upload in a moment: the bytes of
// all its files, named by kind when they grow past the bound.
TEST(Webseitengroesse, BeispielsaisonBleibtUnterIhrerSchranke) {
    constexpr std::uintmax_t kSchranke = 18'000'000;
    test::TestZustand t;
    const auto datei = t.verzeichnis / "beispiel.zsf";
    ASSERT_TRUE(BeispielsaisonSchreiben(datei, 1, 1));
    ASSERT_TRUE(ErgebnisdateiEinlesen(t.z, datei));
    const auto ziel = t.verzeichnis / "seite";
    const auto e = WebseiteSchreiben(t.z, ziel, std::nullopt, {});
    ASSERT_EQ(e.ausgang, Webseitenergebnis::Ausgang::Geschrieben) << e.meldung;

    std::map<std::string, std::uintmax_t> arten;
    std::uintmax_t gesamt = 0;
    for (const auto& eintrag : fs::recursive_directory_iterator(ziel)) {
        if (!eintrag.is_regular_file())
            continue;
        const auto pfad = eintrag.path().lexically_relative(ziel).generic_string();
        const auto art = (pfad.starts_with("schuetzen/") ? "schuetzen/*" : "*") +
                         eintrag.path().extension().string();
        arten[art] += eintrag.file_size();
        gesamt += eintrag.file_size();
    }
    std::string aufstellung;
    for (const auto& [art, bytes] : arten)
        aufstellung += art + ": " + std::to_string(bytes) + "\n";
    EXPECT_LE(gesamt, kSchranke) << aufstellung;
    EXPECT_GT(arten["schuetzen/*.html"], 0u) << aufstellung;
}

} // namespace
} // namespace zsf
