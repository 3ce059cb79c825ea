// Takes the input for the feed an earlier export left in the folder and writes the feed of a
// discipline from it; what it writes, read back the same way, has to come out unchanged.

#include "auswertung/vergleich.h"
#include "export/webseite_feed.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static const zsf::Feedangaben angaben{.disznr = 0,
                                          .disziplin = "Luftgewehr",
                                          .kopfzeile = "Kreis 2026/27",
                                          .autor = "Musterkreis",
                                          .kennung = "0123456789abcdef",
                                          .zeitstempel = "20261201T000000Z"};
    const zsf::Vergleich ohneBasis{.fehler = "keine Vergleichsbasis"};
    const std::string bisher(reinterpret_cast<const char*>(daten), groesse);
    const auto feed = zsf::FeedText(angaben, ohneBasis, bisher);
    if (zsf::FeedText(angaben, ohneBasis, feed) != feed)
        std::abort();
    return 0;
}
