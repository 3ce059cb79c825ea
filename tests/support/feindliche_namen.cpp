#include "support/feindliche_namen.h"

#include <array>
#include <cstdio>
#include <memory>

namespace zsf::test {
namespace {

// The bytes von..bis, the zero byte moved to the end.
std::string Bytes(int von, int bis) {
    std::string text;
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
    s.Disziplin(0, "LG " + Bytes(0xA0, 0xBF) + "]]>", "2026/27")
        .Wettkampfleiter(0, "Leiter <&>\"' ]]> \x1B[2J" + Bytes(0x80, 0x9F), "0\x1B[1m", "a@b\x9D")
        .Verein(1, "SV " + Bytes(0x00, 0x1F))
        .Verein(2, "SG " + Bytes(0x80, 0x9F) + "]]>")
        .Schuetze(11, 1, "Tell \x01\x0B\x1B[31m " + Bytes(0x20, 0x5F))
        .Schuetze(21, 2, "Nord " + Bytes(0x60, 0x7F) + Bytes(0xC0, 0xDF))
        .Klasse(0, 1, kFeindlicheKlasse, 2)
        .Termin(0, 1, 1, "01.10.2026")
        .Termin(0, 1, 2, "15.10.2026")
        .Mannschaft(0, 1, 1, 1, 1)
        .Mannschaft(0, 1, 2, 2, 1)
        .Paarung(0, 1, 1, 1, 1, 2, 1)
        .Paarung(0, 1, 2, 2, 1, 1, 1)
        .Mschergebnis(0, 1, 1, 1, 1, 1500, 2, 0)
        .Mschergebnis(0, 1, 2, 1, 1, 1400, 0, 2)
        .Mschergebnis(0, 1, 1, 1, 2, 1450, 0, 2)
        .Mschergebnis(0, 1, 2, 1, 2, 1490, 2, 0)
        .Schuetzenergebnis(0, 11, 1, 380, 1, 1, 1)
        .Schuetzenergebnis(0, 21, 1, 370, 1, 2, 1)
        .Schuetzenergebnis(0, 11, 2, 375, 1, 1, 1)
        .Schuetzenergebnis(0, 21, 2, 365, 1, 2, 1);
}

std::string XmlFehler(const std::vector<std::filesystem::path>& dateien) {
    std::string aufruf = "python3 -c 'import sys, xml.dom.minidom\n"
                         "for datei in sys.argv[1:]:\n"
                         "    try:\n"
                         "        xml.dom.minidom.parse(datei)\n"
                         "    except Exception as e:\n"
                         "        print(datei + \": \" + str(e))\n'";
    for (const auto& datei : dateien)
        aufruf += " '" + datei.string() + "'";
    aufruf += " 2>&1";
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> lauf(popen(aufruf.c_str(), "r"), pclose);
    if (!lauf)
        return "python3 ließ sich nicht starten";
    std::string ausgabe;
    std::array<char, 4096> puffer;
    for (std::size_t n; (n = std::fread(puffer.data(), 1, puffer.size(), lauf.get())) > 0;)
        ausgabe.append(puffer.data(), n);
    return ausgabe;
}

} // namespace zsf::test
