/*
 * Tells which lists, columns and cells are visible at present. The parts fit together: a column
 * index from GezeigteSpalten can go straight into Zelltext. The list pointers refer into the form
 * and are valid only as long as it is.
 */
#include "views/gezeigte_listen.h"

#include "views/tform1.h"

namespace zsf {

std::vector<const ListView*> GezeigteListen(const TForm1& f) {
    switch (f.PageControl1.ActivePageIndex) {
    case 0:
        return {&f.ListViewMschTabelle};
    case 1:
        return {&f.ListViewSAMschErg};
    case 2:
        return {&f.ListViewEErg};
    case 3:
        return {&f.ListViewMergKlerg, &f.ListViewEErgKleerg};
    case 4:
        return {&f.ListViewVErg};
    default:
        return {};
    }
}

std::vector<std::size_t> GezeigteSpalten(const ListView& liste) {
    std::vector<std::size_t> gezeigt;
    // Returns positions in `Columns`, not a new count: with column 1 hidden out of three the
    // result is 0, 2.
    for (std::size_t s = 0; s < liste.Columns.size(); ++s)
        if (liste.Columns[s].Width != 0)
            gezeigt.push_back(s);
    return gezeigt;
}

std::string Zelltext(const ListItem& zeile, std::size_t spalte) {
    if (spalte == 0)
        return zeile.Caption;
    // Column 3 reads SubItems[2] and so needs at least three sub-items, hence <= and not <.
    return spalte <= zeile.SubItems.size() ? zeile.SubItems[spalte - 1] : std::string();
}

} // namespace zsf
