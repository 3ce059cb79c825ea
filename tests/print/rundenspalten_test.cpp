#include "platform/aufzeichnende_druckflaeche.h"
#include "print/rundenspalten.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

using Zeilen = std::vector<std::vector<std::string>>;

Zeilen Runden(int anzahl, const std::string& text) {
    return {std::vector<std::string>(static_cast<std::size_t>(anzahl), text)};
}

struct Spaltenfall {
    const char* name;
    Zeilen zeilen;
    int groesse;
    int schritt;
};

// Rounds from x = 100, 45 units apart, on a page 1000 units wide; a character of the recording
// surface is as wide as its size, so "109.9" needs 60 units and a blank 12 in size 12.
TEST(Rundenspalten, AbstandUndGroesseBleibenBisDieTexteSichBeruehrenOderDenRandUeberschreiten) {
    const Spaltenfall faelle[] = {
        {"schmale Texte bleiben", Runden(20, "95"), 12, 45},
        {"keine Zeile", {}, 12, 45},
        {"breitester Text der Zeilen", {{" ", "95.8"}, {"109.9", " "}}, 12, 60 + 12},
        {"fuehrende Leerzeichen trennen mit", {{" 95", " 97"}}, 12, 45},
        {"aber nur, wenn jeder Text sie hat", {{" 95", "380"}}, 12, 36 + 12},
        {"rueckt zusammen bis an den Rand", Runden(22, "95"), 12, (1000 - 24 - 100) / 21},
        {"kleinere Schrift", Runden(14, "109.9"), 10, 50 + 10},
        {"nicht unter 6 Punkten", Runden(40, "109.9"), 6, 30 + 6},
    };
    for (const auto& f : faelle) {
        AufzeichnendeDruckflaeche d(1000, 1400);
        d.FontSize(12);
        const Rundenspalten spalten(d, 100, 45, 12, f.zeilen);
        EXPECT_EQ(spalten.groesse(), f.groesse) << f.name;
        EXPECT_EQ(spalten.schritt(), f.schritt) << f.name;
        EXPECT_EQ(d.aufrufe().back().wert, 12) << f.name;
        // Rounds in the rows' size leave the printout's calls as they were.
        EXPECT_EQ(d.aufrufe().size() == 1, f.groesse == 12) << f.name;
    }
}

TEST(Rundenspalten, ZeileInIhrerGroesseDanachWiederDieDerZeilen) {
    AufzeichnendeDruckflaeche d(1000, 1400);
    d.BeginDoc();
    d.FontSize(12);
    const Rundenspalten spalten(d, 100, 45, 12, Runden(14, "109.9"));
    spalten.Drucken(d, 50, {"109.9", " ", "95.8"});
    EXPECT_EQ(d.texte(),
              (std::vector<GedruckterText>{
                  {1, 100, 50, 10, "109.9"}, {1, 160, 50, 10, " "}, {1, 220, 50, 10, "95.8"}}));
    EXPECT_EQ(d.aufrufe().back().wert, 12);
}

} // namespace
} // namespace zsf
