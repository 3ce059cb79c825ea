/*
 * Derives a long season by arithmetic from round, club and pass number, so that it is the same on
 * each run. Each class gets its dates and pairings first, then its teams with three shooters each
 * and their results. The class number doubles as team number, so every club has team 1 in one
 * class and team 2 in the other.
 */
#include "support/lange_saison.h"

namespace zsf::test {
namespace {

// A name of exactly thirty characters.
std::string Dreissig(const std::string& anfang) {
    // The suffix alone has 32 characters, so the cut gives exactly 30 even for an empty anfang.
    return (anfang + " Langenbruck-Oberhausen-Waldheim").substr(0, 30);
}

} // namespace

void LangeSaison(Saisonbauer& s) {
    constexpr int runden = kLangeSaisonRunden;
    s.Disziplin(0, "Luftgewehr", "2026/27", 1, 1)
        .Wettkampfleiter(1, "J\xFCrgen", "07071 1", "lg@example.org")
        .Klasse(0, 1, "Kreisliga", runden)
        .Klasse(0, 2, "Bezirksliga", runden);
    for (int vrnr = 1; vrnr <= 4; ++vrnr)
        s.Verein(vrnr, Dreissig("Schuetzengesellschaft " + std::to_string(vrnr)));
    int passnr = 1000;
    for (int mklnr = 1; mklnr <= 2; ++mklnr) {
        for (int runde = 1; runde <= runden; ++runde) {
            s.Termin(0, mklnr, runde, std::to_string(10 + runde) + ".11.2026");
            // Club 1 meets 3, 4 and 2 in turn while the other two clubs meet each other: round 1
            // gives 1-3 and 4-2, round 2 gives 1-4 and 2-3, round 3 gives 1-2 and 3-4.
            s.Paarung(0, mklnr, runde, 1, mklnr, 1 + runde % 3 + 1, mklnr);
            s.Paarung(0, mklnr, runde, 1 + (runde + 1) % 3 + 1, mklnr, 1 + (runde + 2) % 3 + 1,
                      mklnr);
        }
        for (int vrnr = 1; vrnr <= 4; ++vrnr) {
            s.Mannschaft(0, mklnr, vrnr, vrnr, mklnr);
            for (int schuetze = 0; schuetze < 3; ++schuetze, ++passnr) {
                s.Schuetze(passnr, vrnr, Dreissig("Schuetze " + std::to_string(passnr)));
                // Results stay between 1010 and 1099 tenths; pass 1000 in round 1 gets 1099 - 1001
                // % 90 = 1088, that is 108.8.
                for (int runde = 1; runde <= runden; ++runde)
                    s.Schuetzenergebnis(0, passnr, runde, 1099 - (passnr + runde) % 90, mklnr, vrnr,
                                        mklnr);
            }
            for (int runde = 1; runde <= runden; ++runde)
                s.Mschergebnis(0, mklnr, vrnr, mklnr, runde, 3290 + vrnr + runde,
                               vrnr % 2 == runde % 2 ? 2 : 0, vrnr % 2 == runde % 2 ? 0 : 2);
        }
    }
}

} // namespace zsf::test
