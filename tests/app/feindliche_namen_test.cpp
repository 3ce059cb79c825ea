// Names come from downloaded files and may hold any byte. On a terminal they must not send it
// commands; the SVG files and web pages must stay well-formed XML.

#include "app/cli/kommandozeile.h"
#include "storage/cp1252.h"
#include "support/feindliche_namen.h"
#include "support/html5_pruefen.h"
#include "support/kalender_lesen.h"
#include "support/testzustand.h"
#include "support/webseite_lesen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace zsf {
namespace {

namespace fs = std::filesystem;

class FeindlicheNamen : public ::testing::Test {
protected:
    // The season imported twice, the second time with round 2, so that a comparison base
    // holds the first.
    void SetUp() override {
        test::ErgebnisdateiBauen(
            dir / "alt.zsf",
            [](test::Saisonbauer& s) {
                test::FeindlicheSaison(s);
                s.Sql("DELETE FROM Schuetzenerg WHERE Ergnr = 2");
            },
            test::kFeindlicherGau);
        test::ErgebnisdateiBauen(dir / "neu.zsf", test::FeindlicheSaison, test::kFeindlicherGau);
        for (const auto* datei : {"alt.zsf", "neu.zsf"})
            ASSERT_EQ(Zsf({"einlesen", (dir / datei).string()}).status, 0);
    }

    struct Lauf {
        int status;
        std::string aus, fehler;
    };
    Lauf Zsf(std::vector<std::string> argumente, bool terminal = false) {
        argumente.insert(argumente.begin(), {"-C", dir.pfad().string()});
        std::ostringstream aus, fehler;
        const int status = KommandozeileAusfuehren(argumente, aus, fehler, terminal);
        return {status, aus.str(), fehler.str()};
    }
    // The real program, which leaves PDF and SVG files to its print program.
    int Programm(const std::string& argumente) {
        return std::system(("env -u XDG_RUNTIME_DIR " + std::string(ZSF_PROGRAMM) + " -C '" +
                            dir.pfad().string() + "' " + argumente + " >/dev/null 2>&1")
                               .c_str());
    }

    test::Testverzeichnis dir;
};

// The first control character a terminal would act on: C0 but tab and line ends, DEL, or a C1
// control in UTF-8; its place and the text around it, or nothing.
std::string Steuerzeichen(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        const bool c1 = b == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if ((b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F || c1)
            return "Byte " + std::to_string(b) + " an Stelle " + std::to_string(i) + ": " +
                   text.substr(i < 40 ? 0 : i - 40, 80);
    }
    return {};
}

TEST_F(FeindlicheNamen, ErreichenDasTerminalNurMitPlatzhaltern) {
    const auto klasse = Utf8(test::kFeindlicheKlasse);
    std::vector<std::vector<std::string>> befehle = {
        {"info"},
        {"suche", "nord"},
        {"schuetze", "11"},
        {"schuetze", "21"},
        {"vergleich"},
        {"vergleich", (dir / "alt.zsf").string(), (dir / "neu.zsf").string()},
        {"bericht"},
        {"pruefen"},
        {"pruefen", (dir / "neu.zsf").string()},
        {"verlauf", "--klasse", klasse, "--text"},
        {"html", (dir / "web").string()},
        {"einlesen", (dir / "neu.zsf").string()},
    };
    for (const char* befehl : {"ansicht", "text", "csv"})
        for (const char* reiter : {"0", "1", "2", "3", "4"})
            befehle.push_back({befehl, "--tab", reiter});
    for (const auto& argumente : befehle) {
        SCOPED_TRACE(argumente.front() + " " + argumente.back());
        const auto lauf = Zsf(argumente, true);
        EXPECT_EQ(lauf.status, argumente.front() == "pruefen" ? 3 : 0) << lauf.fehler;
        EXPECT_EQ(Steuerzeichen(lauf.aus), "");
        EXPECT_EQ(Steuerzeichen(lauf.fehler), "");
        EXPECT_FALSE(lauf.aus.empty());
    }
    // Only the unassigned bytes give way, the other characters of 0x80-0x9F stay.
    std::string obere;
    for (int b = 0x80; b <= 0x9F; ++b)
        obere += b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D
                     ? '\xA4'
                     : static_cast<char>(b);
    const auto info = Zsf({"info"}, true).aus;
    EXPECT_NE(info.find(Utf8(obere)), std::string::npos) << info;
    // The program's own Windows-1252 bytes: the unassigned ones are no controls there.
    const auto roh = Zsf({"--cp1252", "info"}, true);
    EXPECT_NE(roh.aus.find("Kreis\xA4]0;x\xA4\x81\x8D\x8F\x90\x9D<&>"), std::string::npos)
        << roh.aus;
}

TEST_F(FeindlicheNamen, SvgDateienUndWebseitenSindXml) {
    std::vector<fs::path> dateien;
    const auto svg = [&](const std::string& name, const std::string& argumente) {
        dateien.push_back(dir / name);
        EXPECT_EQ(Programm(argumente + " --svg '" + dateien.back().string() + "'"), 0) << name;
    };
    const auto klasse = "'" + Utf8(test::kFeindlicheKlasse) + "'";
    svg("karte11.svg", "schuetze 11");
    svg("karte21.svg", "schuetze 21");
    svg("plaetze.svg", "verlauf --klasse " + klasse);
    svg("ringschnitte.svg", "verlauf --ringschnitt --klasse " + klasse);
    ASSERT_EQ(Zsf({"html", (dir / "web").string()}).status, 0);
    std::vector<fs::path> seiten;
    for (const auto& seite : test::Dateien(dir / "web"))
        if (seite.ends_with(".html"))
            seiten.push_back(dir / "web" / seite);
    dateien.insert(dateien.end(), seiten.begin(), seiten.end());
    EXPECT_GT(dateien.size(), 15u);
    EXPECT_TRUE(fs::exists(dir / "web/neu.html"));
    EXPECT_EQ(test::XmlFehler(dateien), "");
    EXPECT_EQ(test::Html5Fehler(seiten), "");
    // The names stay, their control characters shown as "¤" (Qt lays a text out in pieces at
    // its tabs and line ends, which XML allows).
    std::string platzhalter;
    for (int b = 0x01; b < '\t'; ++b)
        platzhalter += "\u00a4";
    for (const auto* datei : {"plaetze.svg", "ringschnitte.svg"})
        EXPECT_NE(test::DateiLesen(dir / datei).find(">SV " + platzhalter), std::string::npos)
            << datei;
    EXPECT_NE(
        test::DateiLesen(dir / "karte21.svg").find("Nord `abcdefghijklmnopqrstuvwxyz{|}~\u00a4"),
        std::string::npos);
}

// The calendars carry the names to programs that read them from the site: no control character
// of the names reaches them, and a parser reads every one.
TEST_F(FeindlicheNamen, KalenderOhneSteuerzeichen) {
    ASSERT_EQ(Zsf({"html", (dir / "web").string()}).status, 0);
    ASSERT_EQ(Zsf({"ics", (dir / "alle.ics").string()}).status, 0);
    std::vector<fs::path> kalender = {dir / "alle.ics"};
    for (const auto& datei : test::Dateien(dir / "web"))
        if (datei.ends_with(".ics"))
            kalender.push_back(dir / "web" / datei);
    EXPECT_GT(kalender.size(), 4u);
    for (const auto& datei : kalender) {
        const auto ics = test::DateiLesen(datei);
        EXPECT_EQ(Steuerzeichen(ics), "") << datei;
        const auto gelesen = test::KalenderLesen(datei);
        EXPECT_EQ(gelesen.fehler, "") << datei;
        EXPECT_FALSE(gelesen.ereignisse.empty()) << datei;
    }
}

} // namespace
} // namespace zsf
