#pragma once

#include "storage/feldtext.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <string>

namespace zsf::test {

// The district, discipline 0 and its competition director that every clipboard text names in
// its header and footer.
inline void Textgrunddaten(Saisonbauer& s) {
    s.Disziplin(0, "Luftgewehr", "2026/27", 1)
        .Disziplin(1, "Luftpistole", "2027", 2)
        .Wettkampfleiter(1, "J\xFCrgen Maier", "0711 1", "lg@example.org")
        .Wettkampfleiter(2, "Petra", "2", "lp@example.org");
}

inline const std::string kTextkopf = "Kreis M\xFChlbach\r\nZielstaffel Luftgewehr 2026/27\r\n";
inline const std::string kTextfuss =
    "Wettkampfleiter: J\xFCrgen Maier, Fax: 0711 1, Mail: lg@example.org\r\n";

class Textfixture : public ::testing::Test {
protected:
    Textfixture() { FeldSchreiben(t.z.stammdaten.gauname, "Kreis M\xFChlbach"); }
    const std::string& text() const { return t.z.zsfl_intdat.zwischenspeichertext; }
    TestZustand t;
};

} // namespace zsf::test
