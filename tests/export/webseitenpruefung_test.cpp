#include "support/saisonbauer.h"
#include "support/zsf_lauf.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zsf {
namespace {

namespace fs = std::filesystem;

// One page of each kind of the demo season's site, served over HTTP on 127.0.0.1, is measured as
// a web page is: Lighthouse on a phone scores 100 in accessibility, best practices and SEO and at
// least 95 in performance; axe-core finds nothing in the light and the dark scheme, at the width
// of a phone and of a desktop. The page kinds are listed in tests/web/seitenarten.txt; the
// reports and the table of the scores stay in the build directory
// (artefakte/webseitenpruefung). ctest runs this alone, so that no other test slows the page.
TEST(Webseitenpruefung, JedeSeitenartBestehtLighthouseUndAxe) {
    for (const char* programm : {"chromium", "node", "npm"})
        if (std::system(("command -v " + std::string(programm) + " >/dev/null 2>&1").c_str()) != 0)
            GTEST_SKIP() << programm << " ist nicht installiert (scripts/install-deps)";
    test::Testverzeichnis t;
    // Read twice, so that the site tells what changed.
    const auto saison = (t / "saison.zsf").string();
    const std::vector<std::vector<std::string>> befehle = {{"beispiel", "--groesse", "1", saison},
                                                           {"einlesen", saison},
                                                           {"einlesen", saison},
                                                           {"html", (t / "web").string()}};
    for (const auto& befehl : befehle) {
        const auto lauf = test::ZsfAusfuehren(t.pfad(), befehl);
        ASSERT_EQ(lauf.status, 0) << befehl.front() << ": " << lauf.fehler;
    }
    const auto berichte = fs::path(ZSF_ARTEFAKTE) / "webseitenpruefung";
    fs::remove_all(berichte);
    const auto skript = fs::path(__FILE__).parent_path().parent_path() / "web/seiten_pruefen.mjs";
    const auto fehler = t / "fehler.txt";
    const std::string aufruf = "node '" + skript.string() + "' '" + (t / "web").string() + "' '" +
                               berichte.string() + "' >/dev/null 2>'" + fehler.string() + "'";
    EXPECT_EQ(std::system(aufruf.c_str()), 0) << test::DateiLesen(fehler);
    EXPECT_TRUE(fs::is_regular_file(berichte / "punkte.md"));
}

} // namespace
} // namespace zsf
