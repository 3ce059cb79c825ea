#include "views/rundenergebnisse.h"

#include <cmath>
#include <string>

namespace zsf {
namespace {

// The whole number a stored cell compares equal to in `Feld=?` with a number as the text
// parameter, in a column of INTEGER affinity: integers, and reals without a fraction. Texts,
// blobs and NULL equal no number.
std::optional<long long> Zahlwert(const Abfrageergebnis& e, int zeile, int spalte, int typspalte) {
    const auto typ = e.Text(zeile, typspalte);
    if (typ == "integer")
        return e.Zahl(zeile, spalte);
    if (typ == "real") {
        const double wert = std::stod(e.Text(zeile, spalte));
        if (std::floor(wert) == wert && std::fabs(wert) < 9.0e18)
            return static_cast<long long>(wert);
    }
    return std::nullopt;
}

// True when every column the shooters are picked by holds numbers by its declared type, so that
// a comparison with a number means numeric equality.
bool SpaltenGanzzahlig(const Datenbank& db) {
    const auto spalten = db.Abfragen("PRAGMA table_info(Schuetzenerg);");
    int ganzzahlig = 0;
    for (int r = 0; r < spalten.Zeilen(); ++r) {
        std::string name = spalten.Text(r, 1), typ = spalten.Text(r, 2);
        for (auto* text : {&name, &typ})
            for (auto& zeichen : *text)
                zeichen = static_cast<char>(std::toupper(static_cast<unsigned char>(zeichen)));
        if ((name == "SCHNR" || name == "VRNR" || name == "MSCHKLNR") &&
            typ.find("INT") != std::string::npos)
            ++ganzzahlig;
    }
    return ganzzahlig == 3;
}

} // namespace

Abfrageergebnis Rundenergebnisse::Abfragen(long schnr, int vrnr) const {
    if (mklnr_ > 0)
        return db_.Abfragen("SELECT Ringerg, Ergnr FROM Schuetzenerg WHERE Disznr=? AND Schnr=? "
                            "AND Mschklnr=? AND Vrnr=? ORDER BY Ergnr ASC ;",
                            Zahlparameter(disznr_, schnr, mklnr_, vrnr));
    return db_.Abfragen("SELECT Ringerg, Ergnr FROM Schuetzenerg WHERE Disznr=? AND Schnr=? AND "
                        "Vrnr=? ORDER BY Ergnr ASC ;",
                        Zahlparameter(disznr_, schnr, vrnr));
}

// The same rows as the query of each shooter: the discipline's results in the order of their
// round, ties in the order of the table, shared out by shooter and club as the comparisons of
// that query would.
bool Rundenergebnisse::AlleLesen() {
    if (!SpaltenGanzzahlig(db_))
        return false;
    const auto e = db_.Abfragen("SELECT Ringerg, Ergnr, Schnr, typeof(Schnr), Vrnr, typeof(Vrnr), "
                                "Mschklnr, typeof(Mschklnr) FROM Schuetzenerg WHERE Disznr=? "
                                "ORDER BY Ergnr ASC ;",
                                Zahlparameter(disznr_));
    alle_.emplace();
    for (int r = 0; r < e.Zeilen(); ++r) {
        const auto schnr = Zahlwert(e, r, 2, 3);
        const auto vrnr = Zahlwert(e, r, 4, 5);
        if (!schnr || !vrnr)
            continue;
        if (mklnr_ > 0 && Zahlwert(e, r, 6, 7) != mklnr_)
            continue;
        auto& zellen = (*alle_)[{*schnr, *vrnr}];
        for (int spalte = 0; spalte < 2; ++spalte)
            zellen.push_back(e.IstNull(r, spalte) ? std::nullopt
                                                  : std::optional<std::string>(e.Text(r, spalte)));
    }
    return true;
}

Abfrageergebnis Rundenergebnisse::Fuer(long schnr, int vrnr) {
    if (!gelesen_ && db_.Zwischenspeichert()) {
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
