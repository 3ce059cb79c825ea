#pragma once

#include "platform/aufzeichnende_druckflaeche.h"
#include "support/testzustand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zsf::test {

// A started program and a recording printer with a page of 1000 x 1400 units in portrait, so
// that the units and line heights of the printouts come out as whole numbers: portrait u = 10,
// landscape u = 10, and the line height is 1400 or 1000 divided by the printout's divisor.
class Drucktest : public ::testing::Test {
protected:
    Programmzustand& z() { return t.z; }

    // The first text on the page that starts with `anfang`; fails the test when there is none.
    GedruckterText Text(const std::string& anfang, int seite = 1) const {
        for (const auto& text : flaeche.texte())
            if (text.seite == seite && text.text.rfind(anfang, 0) == 0)
                return text;
        ADD_FAILURE() << "kein Text \"" << anfang << "\" auf Seite " << seite;
        return {};
    }
    // The first text on the page that is exactly `text`.
    GedruckterText Genau(const std::string& text, int seite = 1) const {
        for (const auto& t : flaeche.texte())
            if (t.seite == seite && t.text == text)
                return t;
        ADD_FAILURE() << "kein Text \"" << text << "\" auf Seite " << seite;
        return {};
    }
    bool Gedruckt(const std::string& anfang) const { return flaeche.Text(anfang) != nullptr; }
    // The texts on a page at line y, left to right as drawn.
    std::vector<std::string> Zeile(int y, int seite = 1) const {
        std::vector<std::string> texte;
        for (const auto& text : flaeche.texte())
            if (text.seite == seite && text.y == y)
                texte.push_back(text.text);
        return texte;
    }
    std::vector<GedruckteLinie> Linien(int seite = 1) const {
        std::vector<GedruckteLinie> linien;
        for (const auto& linie : flaeche.linien())
            if (linie.seite == seite)
                linien.push_back(linie);
        return linien;
    }

    TestZustand t;
    AufzeichnendeDruckflaeche flaeche{1000, 1400};
};

} // namespace zsf::test
