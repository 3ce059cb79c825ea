/*
 * Checks the SVG text that SvgZeichenflaeche makes of drawing calls. Pen and font are state: Stift
 * and Schrift hold for the calls after them, so the order of calls decides which shapes share a
 * path and which texts share a group. The first test turns path data back into absolute points
 * with PfadeLesen and so does not depend on how the commands are spelled. The second compares the
 * whole text.
 */
#include "export/svg_zeichenflaeche.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>

namespace zsf {
namespace {

using Zug = std::vector<Punkt>;

// The pieces of every path's data as points from the drawing's origin, each piece from a move
// on; a closed piece ends at its start again.
std::vector<std::pair<std::string, std::vector<Zug>>> PfadeLesen(const std::string& svg) {
    std::vector<std::pair<std::string, std::vector<Zug>>> pfade;
    for (auto p = svg.find("<path"); p != std::string::npos; p = svg.find("<path", p + 1)) {
        const auto d = svg.find(" d=\"", p);
        // Keeps the blank after "<path", which is why the expected styles below begin with one.
        const std::string stil = svg.substr(p + 5, d - p - 5);
        const std::string daten = svg.substr(d + 4, svg.find('"', d + 4) - d - 4);
        std::vector<Zug> zuege;
        Punkt stelle;
        char befehl = 0;
        for (std::size_t i = 0; i < daten.size();) {
            // Without a new letter the last command holds on, as in "l5 5 3 0", which draws two
            // lines.
            if (std::isalpha(static_cast<unsigned char>(daten[i])))
                befehl = daten[i++];
            if (befehl == 'z') {
                // Closing takes no numbers and moves the current point back to the start of the
                // piece, from where a following relative command counts.
                zuege.back().push_back(stelle = zuege.back().front());
                continue;
            }
            const auto zahl = [&] {
                while (daten[i] == ' ')
                    ++i;
                char* ende;
                // strtol takes a sign along and stops at the first character that is no digit, so
                // "5-5" reads as two numbers without a blank between them.
                const long z = std::strtol(daten.c_str() + i, &ende, 10);
                i = static_cast<std::size_t>(ende - daten.c_str());
                return static_cast<int>(z);
            };
            const bool relativ = std::islower(static_cast<unsigned char>(befehl));
            // Relative commands add to the current point, absolute ones to the origin. That is why
            // h and v set the other coordinate from stelle themselves.
            Punkt ziel = relativ ? stelle : Punkt{};
            switch (std::tolower(static_cast<unsigned char>(befehl))) {
            case 'h':
                ziel.x += zahl();
                ziel.y = stelle.y;
                break;
            case 'v':
                ziel.x = stelle.x;
                ziel.y += zahl();
                break;
            default:
                ziel.x += zahl();
                ziel.y += zahl();
            }
            // "M0 0l5 5" opens a piece with (0,0) here, and the l then adds (5,5) to it.
            if (befehl == 'm' || befehl == 'M')
                zuege.emplace_back();
            zuege.back().push_back(stelle = ziel);
        }
        pfade.emplace_back(stil, std::move(zuege));
    }
    return pfade;
}

// Lines of one pen in a row share a path whose pieces lead through exactly the points drawn;
// marks are dots as wide as the filled mark and its outline, or outlines through their corners.
TEST(SvgZeichenflaeche, PfadeFuehrenDurchDieGezeichnetenPunkte) {
    const Farbe blau{0, 0, 255}, grau{200, 200, 200}, rot{255, 0, 0};
    // The position in this palette gives the class number: grau is f0 as a fill and blau s1 as a
    // stroke. Red is not in it.
    SvgZeichenflaeche f(300, 200, {grau, blau});
    f.Rechteck(0, 0, 300, 200, grau);
    f.Stift(blau, 2, Strichart::Durchgezogen);
    const Zug zug = {{10, 190}, {40, 20}, {40, 150}, {5, 150}, {120, 3}, {119, 180}};
    f.Linienzug(zug);
    f.Linienzug({{200, 10}, {290, 10}});
    f.Marke({50, 60}, 6, Markenform::Kreis);
    f.Marke({70, 60}, 6, Markenform::Kreis);
    f.Stift(rot, 1, Strichart::Gestrichelt);
    f.Marke({100, 100}, 8, Markenform::Dreieck);
    f.Marke({120, 100}, 8, Markenform::Kreuz);
    f.Linienzug({{0, 0}, {300, 200}});
    const auto svg = f.Svg("Bild");

    const auto pfade = PfadeLesen(svg);
    ASSERT_EQ(pfade.size(), 5u) << svg;
    EXPECT_EQ(pfade[0].first, " class=\"s1\" stroke-width=\"2\"");
    EXPECT_EQ(pfade[0].second, (std::vector<Zug>{zug, {{200, 10}, {290, 10}}})) << svg;
    EXPECT_EQ(pfade[1].first, " class=\"s1\" stroke-width=\"7\"");
    // A dot is a piece from a point to itself; both circles share one path.
    EXPECT_EQ(pfade[1].second, (std::vector<Zug>{{{50, 60}, {50, 60}}, {{70, 60}, {70, 60}}}));
    // A colour the page does not name is given as it is.
    EXPECT_EQ(pfade[2].first, " style=\"fill:#ff0000;stroke:#ff0000;\"");
    // The triangle of size 8 reaches 4 to each side of its centre; the fourth point comes from
    // closing it. Its outline has no dashes although the pen is dashed.
    EXPECT_EQ(pfade[2].second, (std::vector<Zug>{{{100, 96}, {104, 104}, {96, 104}, {100, 96}}}));
    EXPECT_EQ(pfade[3].second,
              (std::vector<Zug>{{{116, 96}, {124, 104}}, {{116, 104}, {124, 96}}}));
    EXPECT_EQ(pfade[4].first, " style=\"stroke:#ff0000;\" stroke-dasharray=\"4 2\"");
    EXPECT_EQ(pfade[4].second, (std::vector<Zug>{{{0, 0}, {300, 200}}}));
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 300 "
                                "200\" width=\"300\" height=\"200\" role=\"img\"><title>Bild"
                                "</title><rect width=\"300\" height=\"200\" class=\"f0\"/><path"))
        << svg;
}

// Texts lie above every shape, those of one font and colour in a row in one group, escaped.
TEST(SvgZeichenflaeche, TexteInGruppenUeberDenFormen) {
    const Farbe schwarz{}, blau{0, 0, 255};
    SvgZeichenflaeche f(100, 100, {schwarz, blau});
    f.Schrift(9, false);
    f.Text(1, 2, "a<b", schwarz);
    f.Text(3, 4, "c", schwarz);
    f.Stift(blau, 1, Strichart::Durchgezogen);
    // Drawn after two texts, yet its path comes before them in the result.
    f.Linienzug({{0, 0}, {5, 5}});
    // The font is still the same, but the new colour starts a group of its own.
    f.Text(5, 6, "d", blau);
    f.Schrift(12, true);
    f.Text(7, 8, "e", blau);
    // Size 9 becomes 12 and size 12 becomes 16, a factor of 4/3. The y given is the top of the
    // text while SVG wants the baseline, so 2 becomes 13 and, in the larger font, 8 becomes 22.
    EXPECT_EQ(f.Svg("T", " aria-describedby=\"w\""),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\" width=\"100\" "
              "height=\"100\" role=\"img\" aria-describedby=\"w\"><title>T</title><path "
              "class=\"s1\" d=\"M0 0l5 5\"/><g class=\"f0\" font-size=\"12\"><text x=\"1\" "
              "y=\"13\">a&lt;b</text><text x=\"3\" y=\"15\">c</text></g><g class=\"f1\" "
              "font-size=\"12\"><text x=\"5\" y=\"17\">d</text></g><g class=\"f1\" "
              "font-size=\"16\" font-weight=\"bold\"><text x=\"7\" y=\"22\">e</text></g></svg>\n");
}

} // namespace
} // namespace zsf
