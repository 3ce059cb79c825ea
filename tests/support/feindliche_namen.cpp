/*
 * Spreads the byte values 0x00-0xFF over the names of the two-club season in ranges that do not
 * overlap, and has a Python script test files for well-formed XML.
 */
#include "support/feindliche_namen.h"

#include "support/befehlsausgabe.h"

namespace zsf::test {
namespace {

// The bytes von..bis, the zero byte moved to the end.
std::string Bytes(int von, int bis) {
    std::string text;
    // The counter is an int because a char can never exceed 0xFF, and the loop up to that bound
    // would not end.
    for (int b = von; b <= bis; ++b)
        if (b != 0)
            text += static_cast<char>(b);
    if (von == 0)
        text += '\0';
    return text;
}

} // namespace

const std::string kFeindlicheKlasse = "Klasse " + Bytes(0xE0, 0xFF);

void FeindlicheSaison(Saisonbauer& s) {
    ZweiVereineSaisonMitNamen(s, {.disziplin = "LG " + Bytes(0xA0, 0xBF) + "]]>",
                                  .verein1 = "SV " + Bytes(0x00, 0x1F),
                                  .verein2 = "SG " + Bytes(0x80, 0x9F) + "]]>",
                                  .schuetze11 = "Tell \x01\x0B\x1B[31m " + Bytes(0x20, 0x5F),
                                  .schuetze21 = "Nord " + Bytes(0x60, 0x7F) + Bytes(0xC0, 0xDF),
                                  .klasse = kFeindlicheKlasse});
    s.Wettkampfleiter(0, "Leiter <&>\"' ]]> \x1B[2J" + Bytes(0x80, 0x9F), "0\x1B[1m", "a@b\x9D")
        .Schuetzenergebnis(0, 11, 2, 375, 1, 1, 1)
        .Schuetzenergebnis(0, 21, 2, 365, 1, 2, 1);
}

// Only the except branch prints, and the loop then goes on to the next file. Standard error is
// part of the result, so a python3 that is missing gives text too and cannot pass for success.
std::string XmlFehler(const std::vector<std::filesystem::path>& dateien) {
    return PythonAusgabe("python3",
                         "import sys, xml.dom.minidom\n"
                         "for datei in sys.argv[1:]:\n"
                         "    try:\n"
                         "        xml.dom.minidom.parse(datei)\n"
                         "    except Exception as e:\n"
                         "        print(datei + \": \" + str(e))\n",
                         dateien);
}

} // namespace zsf::test
