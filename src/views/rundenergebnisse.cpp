#include "views/rundenergebnisse.h"

#include "storage/zahlspalten.h"

#include <string>

namespace zsf {

Abfrageergebnis Rundenergebnisse::Abfragen(long schnr, int vrnr) const {
    if (mklnr_ > 0)
        return db_.Abfragen("SELECT Ringerg, Ergnr FROM Schuetzenerg WHERE Disznr=? AND Schnr=? "
                            "AND Mschklnr=? AND Vrnr=? ORDER BY Ergnr ASC ;",
                            Zahlparameter(disznr_, schnr, mklnr_, vrnr));
    return db_.Abfragen("SELECT Ringerg, Ergnr FROM Schuetzenerg WHERE Disznr=? AND Schnr=? AND "
                        "Vrnr=? ORDER BY Ergnr ASC ;",
                        Zahlparameter(disznr_, schnr, vrnr));
}

// The same rows as the query of each shooter over all classes: the discipline's results in the
// order of their round, ties in the order of the table, shared out by shooter and club as the
// comparisons of that query would. False when they cannot be read so; each shooter is then
// asked for on their own.
bool Rundenergebnisse::AlleLesen() {
    if (!SpaltenGanzzahlig(db_, "Schuetzenerg", {"Schnr", "Vrnr"}))
        return false;
    alle_.emplace();
    return db_.ZeilenDurchgehen(
        "SELECT Ringerg, Ergnr, Schnr, typeof(Schnr), Vrnr, typeof(Vrnr) FROM "
        "Schuetzenerg WHERE Disznr=? ORDER BY Ergnr ASC ;",
        Zahlparameter(disznr_), [&](const Abfragezeile& zeile) {
            const auto schnr = Zahlwert(zeile, 2, 3);
            const auto vrnr = Zahlwert(zeile, 4, 5);
            if (!schnr || !vrnr)
                return;
            auto& zellen = (*alle_)[{*schnr, *vrnr}];
            for (int spalte = 0; spalte < 2; ++spalte)
                zellen.push_back(zeile.IstNull(spalte)
                                     ? std::nullopt
                                     : std::optional<std::string>(zeile.Text(spalte)));
        });
}

Abfrageergebnis Rundenergebnisse::Fuer(long schnr, int vrnr) {
    if (!gelesen_ && db_.Zwischenspeichert() && mklnr_ <= 0) {
        gelesen_ = true;
        if (!AlleLesen())
            alle_.reset();
    }
    if (!alle_)
        return Abfragen(schnr, vrnr);
    const auto gefunden = alle_->find({schnr, vrnr});
    if (gefunden == alle_->end())
        return {};
    return {2, gefunden->second};
}

} // namespace zsf
