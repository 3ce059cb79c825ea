/*
 * Small helpers that turn values in tenths, ranks and selector states into the texts the result
 * lists show, and fill number selectors.
 */
#include "views/einzel_ergebnisse_formate.h"

#include "storage/sprintf.h"

#include <algorithm>
#include <limits>

namespace zsf {

std::string Ringtext(int zehntelflag, int zehntel, const char* mitZehnteln, const char* ganz) {
    // 957 tenths become 95.7 with the flag on and 95 without it; the remainder is dropped, not
    // rounded. `mitZehnteln` must take a double and `ganz` an int.
    return zehntelflag > 0 ? Sprintf(mitZehnteln, zehntel * 0.1) : Sprintf(ganz, zehntel / 10);
}

std::string Ringtext(int zehntelflag, float zehntel, const char* mitZehnteln, const char* ganz) {
    if (zehntelflag > 0)
        return Sprintf(mitZehnteln, zehntel * 0.1);
    // Clamped first: a float beyond the int range has no integer to cut to.
    const double begrenzt = std::clamp<double>(zehntel, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max());
    return Sprintf(ganz, static_cast<int>(begrenzt) / 10);
}

std::string Platztext(int position, bool gleichWieVorher) {
    return gleichWieVorher ? "" : Sprintf("%4d", position);
}

std::string AuswahlText(const ComboBox& auswahl) {
    const int i = auswahl.ItemIndex;
    // The bounds check also covers an index past the end, not just -1.
    return i >= 0 && i < static_cast<int>(auswahl.Items.size()) ? auswahl.Items[i] : "";
}

// A `bis` of 0 or less leaves the selector empty. Entry k stands at index k - 1, which the callers
// rely on when they select.
int ZahlenauswahlFuellen(ComboBox& auswahl, std::int64_t bis) {
    auswahl.Clear();
    for (std::int64_t i = 1; i <= bis; ++i)
        auswahl.Items.push_back(Sprintf("%lld", static_cast<long long>(i)));
    return static_cast<int>(auswahl.Items.size());
}

} // namespace zsf
