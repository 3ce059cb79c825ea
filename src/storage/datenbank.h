#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zsf {

class Meldungen;

// Reads a number the way C's atol does: blanks, an optional sign, leading decimal digits;
// 0 when there are none. Values beyond the 64-bit range saturate instead of overflowing.
long long AtolWert(std::string_view text);

// The rows of a reading query, every cell as text, NULL kept apart.
class Abfrageergebnis {
public:
    Abfrageergebnis() = default;
    Abfrageergebnis(int spalten, std::vector<std::optional<std::string>> zellen)
        : spalten_(spalten), zellen_(std::move(zellen)) {}

    int Zeilen() const { return spalten_ > 0 ? static_cast<int>(zellen_.size()) / spalten_ : 0; }
    int Spalten() const { return spalten_; }
    bool Leer() const { return Zeilen() == 0; }
    bool IstNull(int zeile, int spalte) const { return !Zelle(zeile, spalte).has_value(); }
    // NULL reads as the empty text and as 0.
    std::string Text(int zeile, int spalte) const { return Zelle(zeile, spalte).value_or(""); }
    long long Zahl(int zeile, int spalte) const;
    // The number cut to 32 bits, as the program's int32 fields hold it.
    int Int(int zeile, int spalte) const { return static_cast<int>(Zahl(zeile, spalte)); }

private:
    const std::optional<std::string>& Zelle(int zeile, int spalte) const {
        return zellen_.at(static_cast<std::size_t>(zeile * spalten_ + spalte));
    }

    int spalten_ = 0;
    std::vector<std::optional<std::string>> zellen_;
};

// The storage class of a cell as SQLite keeps it.
enum class Zellart { Ganzzahl, Kommazahl, Text, Blob, Null };

// One row of a query being read: a cell as text, NULL kept apart. Valid only while the row is
// handed over.
class Abfragezeile {
public:
    explicit Abfragezeile(sqlite3_stmt* anweisung) : anweisung_(anweisung) {}
    bool IstNull(int spalte) const;
    std::string_view Text(int spalte) const;            // NULL reads as the empty text
    std::optional<std::string> Zelle(int spalte) const; // as Abfrageergebnis keeps it
    long long Zahl(int spalte) const;                   // as AtolWert reads the text
    // The cell's storage class; asked before the cell is read any other way.
    Zellart Art(int spalte) const;
    long long Ganzzahl(int spalte) const;
    double Kommazahl(int spalte) const;

private:
    sqlite3_stmt* anweisung_;
};

// The one connection to a database file. The file may come off the internet, so it is opened
// defensively: triggers and views never run, schema functions are untrusted, and double-quoted
// tokens that name no column are string literals (the statements rely on that).
class Datenbank {
public:
    Datenbank() = default;
    ~Datenbank();
    Datenbank(const Datenbank&) = delete;
    Datenbank& operator=(const Datenbank&) = delete;

    bool Oeffnen(const std::filesystem::path& pfad, bool nurLesen = false);
    void Schliessen();
    bool Offen() const { return handle_ != nullptr; }
    bool NurLesen() const { return nurLesen_; }
    // True while a transaction is open on the connection.
    bool InTransaktion() const;

    // A reading query; a failing one yields no rows and reports nothing. Each '?' in the
    // statement takes the next text parameter. A single statement with parameters is prepared
    // once and kept for the next call with the same text.
    Abfrageergebnis Abfragen(std::string_view sql,
                             const std::vector<std::string>& parameter = {}) const;

    // A reading query whose rows are handed to `zeile` one at a time as they are read, nothing
    // kept; false when it fails (after the rows read so far).
    bool ZeilenDurchgehen(std::string_view sql, const std::vector<std::string>& parameter,
                          const std::function<void(const Abfragezeile&)>& zeile) const;

    // Whether prepared statements and the lookups of one calculation are kept (they are by
    // default); off prepares and asks every time.
    void Zwischenspeichern(bool an);
    bool Zwischenspeichert() const { return behalten_; }

    // A writing statement; false with the database's message in `fehler` when it fails.
    bool Ausfuehren(std::string_view sql, std::string* fehler = nullptr,
                    const std::vector<std::string>& parameter = {});

private:
    bool Lesen(std::string_view sql, const std::vector<std::string>& parameter,
               const std::function<void(sqlite3_stmt*)>& zeile) const;
    sqlite3_stmt* BehalteneAnweisung(std::string_view sql) const;
    void BehalteneVerwerfen() const;

    sqlite3* handle_ = nullptr;
    bool nurLesen_ = false;
    bool behalten_ = true;
    mutable std::unordered_map<std::string, sqlite3_stmt*> behaltene_;
};

// Numbers as the text parameters of a query: `Feld=?` with the text "5" selects what
// `Feld="5"` selects.
template <typename... Zahlen> std::vector<std::string> Zahlparameter(Zahlen... zahlen) {
    return {std::to_string(zahlen)...};
}

// The text of the box that reports a failing write: "Fehler\n\r<statement>\n\r<message>".
std::string Schreibfehler(const std::string& sql, const std::string& fehler);

// A write that reports its failure in that box.
bool SchreibenMitMeldung(Datenbank& db, Meldungen& meldungen, const std::string& sql);

// Statements whose outcome nobody looks at (the transaction brackets, the table rebuild).
void SchreibenOhneMeldung(Datenbank& db, const std::string& sql);

} // namespace zsf
