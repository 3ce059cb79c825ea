#include "standings/aktive_schuetzen.h"

#include "storage/sprintf.h"

#include <string>

namespace zsf {
namespace {

// NOT INDEXED: in the order of the table, not in that of the index on Passnr.
constexpr const char* kAktiveSchuetzen =
    "SELECT DISTINCT Passnr, Name FROM Schuetzen NOT INDEXED WHERE AktivFlag =\"1\"";

AktiveSchuetzen AktiveSchuetzenAus(Abfrageergebnis zeilen) {
    AktiveSchuetzen aktive{std::move(zeilen), {}};
    for (int s = 0; s < aktive.zeilen.Zeilen(); ++s)
        aktive.zeilenJePassnr[aktive.zeilen.Int(s, 0)].push_back(s);
    return aktive;
}

} // namespace

std::shared_ptr<const AktiveSchuetzen> AlleAktivenSchuetzen(const Datenbank& db) {
    return db.Abgeleitet<AktiveSchuetzen>("aktive Schuetzen", [&db] {
        return AktiveSchuetzenAus(db.Abfragen(std::string(kAktiveSchuetzen) + ";"));
    });
}

// The query of all, cut to the rows the index on
// Passnr finds for those numbers, keeps the order of the table and each pair of pass number and
// name whole. A pass number reads as the whole number its text begins with, cut to 32 bits, so
// the rows taken are, besides the numbers themselves, those that may read otherwise: texts,
// blobs and NULL, numbers beyond 32 bits, fractions next to a number, and the tiny fractions
// whose text is written with an exponent. The ranking keeps only the rows that read as a number
// of the class.
AktiveSchuetzen AktiveSchuetzenDerKlasse(const Datenbank& db, int mklnr, int disznr) {
    const auto schuetzen =
        db.Abfragen("SELECT DISTINCT Schnr FROM Schuetzenerg WHERE Disznr=? AND Mschklnr=? ;",
                    Zahlparameter(disznr, mklnr));
    std::string bedingung = "Passnr IS NULL OR Passnr >= '' OR Passnr < -2147483648 OR Passnr > "
                            "2147483647 OR (Passnr > -0.0001 AND Passnr < 0.0001)";
    for (int s = 0; s < schuetzen.Zeilen(); ++s) {
        const long long passnr = schuetzen.Int(s, 0);
        bedingung += Sprintf(" OR (Passnr > %lld AND Passnr < %lld)", passnr - 1, passnr + 1);
    }
    return AktiveSchuetzenAus(db.Abfragen(std::string(kAktiveSchuetzen) +
                                          " AND rowid IN (SELECT rowid FROM Schuetzen WHERE " +
                                          bedingung + ");"));
}

} // namespace zsf
