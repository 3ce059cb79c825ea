#include "platform/aufzeichnende_druckflaeche.h"
#include "print/tabellenzelle.h"

#include <gtest/gtest.h>

namespace zsf {
namespace {

struct Zellenfall {
    const char* text;
    int bis;
    const char* gedruckt; // nullptr: nothing
};

// In size 12 a character of the recording surface is 12 units wide, a blank too.
TEST(Tabellenzelle, TextDerDieNaechsteSpalteErreichtWirdVorIhrGekuerzt) {
    const Zellenfall faelle[] = {
        {"Mannschaft", 220, "Mannschaft"},     // ends exactly at the next column
        {"Mannschaften", 220, "Mannschaf"},    // nine characters and a blank's width
        {"Tell Hof Ost", 220, "Tell Hof"},     // no blank left at the end of the cut
        {"SG Au 1865 e.V.", 220, "SG Au"},     // a number is not cut in two
        {"SV Tell Nord II", 220, "SV Tel II"}, // a team keeps its numeral
        {"Tellheim II", 148, "Tel"},           // unless nothing of the club's name is left
        {" 109.9", 400, " 109.9"},             // the last column ends at the page's edge
        {"Mannschaft", 111, nullptr},          // not even one character and a blank
        {" ", 112, " "},
    };
    for (const auto& f : faelle) {
        AufzeichnendeDruckflaeche d(1000, 1400);
        d.FontSize(12);
        ZelleDrucken(d, 100, 50, f.text, f.bis);
        if (f.gedruckt == nullptr) {
            EXPECT_TRUE(d.texte().empty()) << f.text;
            continue;
        }
        ASSERT_EQ(d.texte().size(), 1u) << f.text;
        EXPECT_EQ(d.texte()[0], (GedruckterText{0, 100, 50, 12, f.gedruckt})) << f.text;
    }
}

} // namespace
} // namespace zsf
