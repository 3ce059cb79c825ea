#pragma once

#include "storage/abfrageergebnis.h"
#include "storage/dateistand.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace zsf {

class Meldungen;

// The one connection to a database file. The file may come off the internet, so it is opened
// defensively: triggers and views never run, schema functions are untrusted, CHECK constraints
// are not evaluated, values and SQLite's memory are bounded, and double-quoted tokens that name
// no column are string literals (the statements rely on that).
class Datenbank {
public:
    Datenbank() = default;
    ~Datenbank();
    Datenbank(const Datenbank&) = delete;
    Datenbank& operator=(const Datenbank&) = delete;

    // False when the file cannot be opened or is no regular file.
    bool Oeffnen(const std::filesystem::path& pfad, bool nurLesen = false);
    // Opens read-only a file that no program writes while it is open: without locks, and
    // without any file made or read beside it (journal, log, index of the log).
    bool UnveraenderlichOeffnen(const std::filesystem::path& pfad);
    void Schliessen();
    bool Offen() const { return handle_ != nullptr; }
    bool NurLesen() const { return nurLesen_; }
    // True when the file at the path the connection was opened on is no longer the file it
    // reads, because another program has put a new one in its place.
    bool Ersetzt() const;
    // Whether the file at `pfad` is the very file the connection reads.
    bool Liest(const std::filesystem::path& pfad) const {
        return Offen() && DateistandLesen(pfad).SelbeDatei(geoeffnet_);
    }
    // Whether both connections read the very same file.
    bool SelbeDatei(const Datenbank& andere) const {
        return Offen() && andere.Offen() && geoeffnet_.SelbeDatei(andere.geoeffnet_);
    }
    // True while a transaction is open on the connection.
    bool InTransaktion() const;
    // Whether two connections may be used at once, each by a thread of its own.
    static bool NebenlaeufigNutzbar();

    // A reading query; a failing one yields no rows and reports nothing. Each '?' in the
    // statement takes the next text parameter. A single statement with parameters is prepared
    // once and kept for the next call with the same text. Inside a transaction a small answer is
    // kept and given again for the same statement and parameters until the data change.
    Abfrageergebnis Abfragen(std::string_view sql,
                             const std::vector<std::string>& parameter = {}) const;

    // A value worked out from the data, kept like the small answers until the data change:
    // `machen` works it out when none is kept under `schluessel`. Outside a transaction, or
    // while nothing is kept, it is worked out every time.
    template <typename T>
    std::shared_ptr<const T> Abgeleitet(const std::string& schluessel,
                                        const std::function<T()>& machen) const {
        if (auto behalten = AbgeleitetesFinden(schluessel))
            return std::static_pointer_cast<const T>(behalten);
        auto wert = std::make_shared<const T>(machen());
        AbgeleitetesBehalten(schluessel, wert);
        return wert;
    }

    // A reading query whose rows are handed to `zeile` one at a time as they are read, nothing
    // kept; false when it fails (after the rows read so far).
    bool ZeilenDurchgehen(std::string_view sql, const std::vector<std::string>& parameter,
                          const std::function<void(const Abfragezeile&)>& zeile) const;

    // Whether prepared statements and the lookups of one calculation are kept (they are by
    // default); off prepares and asks every time.
    void Zwischenspeichern(bool an);
    bool Zwischenspeichert() const { return behalten_; }

    // Whether the last statement that failed met a value longer than the connection allows.
    bool WertZuLang() const;

    // A writing statement; false with the database's message in `fehler` when it fails.
    bool Ausfuehren(std::string_view sql, std::string* fehler = nullptr,
                    const std::vector<std::string>& parameter = {});

private:
    bool Verbinden(const std::filesystem::path& pfad, bool nurLesen, bool unveraenderlich);
    // Runs every statement of `sql` in turn; `zeile` receives each result row.
    bool AlleAnweisungen(std::string_view sql, const std::vector<std::string>& parameter,
                         const std::function<void(sqlite3_stmt*)>& zeile) const;
    bool Lesen(std::string_view sql, const std::vector<std::string>& parameter,
               const std::function<void(sqlite3_stmt*)>& zeile) const;
    sqlite3_stmt* BehalteneAnweisung(std::string_view sql) const;
    void BehalteneVerwerfen() const;
    // Called for every statement run, before and after; forgets the kept answers when the
    // statement may change data or ends a transaction that did.
    void AnweisungBeginnt(sqlite3_stmt* anweisung) const;
    void AnweisungEndet() const;
    // Whether the kept answers may be given: the current transaction reads a file unchanged
    // since they were kept. Forgets them when it changed.
    bool AntwortenGelten() const;
    bool LesenBeginnen() const;
    void AntwortenVergessen() const;
    std::shared_ptr<const void> AbgeleitetesFinden(const std::string& schluessel) const;
    void AbgeleitetesBehalten(const std::string& schluessel,
                              std::shared_ptr<const void> wert) const;

    sqlite3* handle_ = nullptr;
    std::filesystem::path pfad_;
    // The open file keeps its identity taken: nothing else can get it while it is open.
    Dateistand geoeffnet_;
    bool nurLesen_ = false;
    bool behalten_ = true;
    mutable std::unordered_map<std::string, sqlite3_stmt*> behaltene_;
    // Small answers of reading queries by statement and parameters, valid for `antwortstand_`.
    mutable std::unordered_map<std::string, Abfrageergebnis> antworten_;
    // Values worked out from the data, kept with the answers.
    mutable std::unordered_map<std::string, std::shared_ptr<const void>> abgeleitete_;
    mutable unsigned antwortstand_ = 0;
    // Whether a statement that may change data ran in the current transaction: its end may
    // undo them.
    mutable bool veraendert_ = false;
};

// Numbers as the text parameters of a query: `Feld=?` with the text "5" selects what
// `Feld="5"` selects.
template <typename... Zahlen> std::vector<std::string> Zahlparameter(Zahlen... zahlen) {
    return {std::to_string(zahlen)...};
}

// A query whose answer is kept like a derived value, whatever its size: for the lists of a
// discipline's classes, which every view of one class reads.
Abfrageergebnis AbfragenUndBehalten(const Datenbank& db, std::string_view sql,
                                    const std::vector<std::string>& parameter);

// The text of the box that reports a failing write: "Fehler\n\r<statement>\n\r<message>".
std::string Schreibfehler(const std::string& sql, const std::string& fehler);

// A write that reports its failure in that box.
bool SchreibenMitMeldung(Datenbank& db, Meldungen& meldungen, const std::string& sql);

// Statements whose outcome nobody looks at (the transaction brackets, the table rebuild).
void SchreibenOhneMeldung(Datenbank& db, const std::string& sql);

} // namespace zsf
