/*
 * Collects the cells of many rows in one flat list and sends them as a single INSERT when a batch
 * is full. Failures are only remembered in ok_, so a caller must end with Abschliessen, which
 * writes the rest and reports them.
 */
#include "beispiel/stapelschreiber.h"

#include "storage/datenbank.h"
#include "storage/tabellen.h"

#include <algorithm>

namespace zsf {
namespace {

// Older SQLite builds accept at most 999 parameters in one statement.
constexpr std::size_t kHoechstensParameter = 999;

} // namespace

Stapelschreiber::Stapelschreiber(Datenbank& db, std::string_view tabelle)
    : db_(db), tabelle_(tabelle) {
    const auto vorlage = std::find_if(kTabellen.begin(), kTabellen.end(),
                                      [&](const Tabellenvorlage& t) { return t.name == tabelle; });
    if (vorlage == kTabellen.end()) {
        ok_ = false;
        return;
    }
    const std::string_view spalten = vorlage->spalten;
    // One more column than commas; 8 columns give 999 / 8 = 124 rows per batch.
    spalten_ = static_cast<std::size_t>(std::count(spalten.begin(), spalten.end(), ',')) + 1;
    zeilenJeStapel_ = kHoechstensParameter / spalten_;
}

void Stapelschreiber::Zeile(std::initializer_list<Feldwert> werte) {
    // A row of the wrong length would shift the cells after it. An unknown table has 0 columns, so
    // its rows end here too.
    if (werte.size() != spalten_) {
        ok_ = false;
        return;
    }
    for (const auto& wert : werte)
        werte_.push_back(wert.text);
    if (werte_.size() == zeilenJeStapel_ * spalten_)
        Schreiben();
}

bool Stapelschreiber::Abschliessen() {
    if (!werte_.empty())
        Schreiben();
    return ok_;
}

void Stapelschreiber::Schreiben() {
    std::string zeile = "(?";
    for (std::size_t i = 1; i < spalten_; ++i)
        zeile += ",?";
    zeile += ")";
    std::string sql = "INSERT INTO " + tabelle_ + " VALUES " + zeile;
    for (std::size_t z = 1; z < werte_.size() / spalten_; ++z)
        sql += "," + zeile;
    sql += ";";
    // After a failure nothing more is sent, but the list is still emptied.
    ok_ = ok_ && db_.Ausfuehren(sql, nullptr, werte_);
    werte_.clear();
}

} // namespace zsf
