#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace zsf {

// Reads a number the way C's atol does: blanks, an optional sign, leading decimal digits;
// 0 when there are none. Values beyond the 64-bit range saturate instead of overflowing.
long long AtolWert(std::string_view text);

// The whole number a real equals when it has no fraction (and lies well inside 64 bits).
std::optional<long long> GanzerWert(double wert);

// The storage class of a cell as SQLite keeps it.
enum class Zellart : std::uint8_t { Ganzzahl, Kommazahl, Text, Blob, Null };

// One row of a query being read. Valid only while the row is handed over.
class Abfragezeile {
public:
    explicit Abfragezeile(sqlite3_stmt* anweisung) : anweisung_(anweisung) {}
    // The cell's storage class; asked before the cell is read any other way.
    Zellart Art(int spalte) const;
    long long Ganzzahl(int spalte) const;
    double Kommazahl(int spalte) const;
    std::string_view Text(int spalte) const; // as SQLite gives it as text; NULL is empty
    // The cell as a whole number, read as Abfrageergebnis::Zahl reads it.
    long long Zahl(int spalte) const;

private:
    sqlite3_stmt* anweisung_;
};

// The rows of a reading query. Every cell reads as the text SQLite gives for it, NULL kept
// apart; whole numbers are kept as numbers and only written out when their text is asked for.
class Abfrageergebnis {
public:
    Abfrageergebnis() = default;
    explicit Abfrageergebnis(int spalten) : spalten_(spalten) {}

    // Appends the row's first `Spalten()` cells; those beyond `vorhanden` are NULL.
    void ZeileAnfuegen(const Abfragezeile& zeile, int vorhanden);
    void ZeileUebernehmen(const Abfrageergebnis& quelle, int zeile);
    // Rows of NULL cells, to be filled by `ZeileSetzen` in any order.
    void LeereZeilenAnfuegen(int zeilen);
    void ZeileSetzen(int ziel, const Abfrageergebnis& quelle, int zeile);
    void ZeilenVorsehen(int zeilen) {
        zellen_.reserve(static_cast<std::size_t>(zeilen) * static_cast<std::size_t>(spalten_));
    }

    int Zeilen() const { return spalten_ > 0 ? static_cast<int>(zellen_.size()) / spalten_ : 0; }
    int Spalten() const { return spalten_; }
    bool Leer() const { return Zeilen() == 0; }
    bool IstNull(int zeile, int spalte) const { return Zelle(zeile, spalte).art == Zellart::Null; }
    // NULL reads as the empty text and as 0.
    std::string Text(int zeile, int spalte) const;
    long long Zahl(int zeile, int spalte) const;
    // The number cut to 32 bits, as the program's int32 fields hold it.
    int Int(int zeile, int spalte) const { return static_cast<int>(Zahl(zeile, spalte)); }

    // Whether SELECT DISTINCT takes the two rows for one: numbers by value (5 and 5.0 are one),
    // texts and blobs by their bytes, NULLs as one; values of different kinds never match.
    bool Gleich(int zeile, int andere) const;
    // Equal for rows that are `Gleich`.
    std::size_t Streuwert(int zeile) const;

private:
    struct Feld {
        long long zahl = 0;     // Ganzzahl: the value; Kommazahl: the bits of the value
        std::uint32_t text = 0; // Kommazahl, Text, Blob: where its text stands in `textbytes_`
        Zellart art = Zellart::Null;
    };

    const Feld& Zelle(int zeile, int spalte) const {
        return zellen_.at(static_cast<std::size_t>(zeile * spalten_ + spalte));
    }
    void TextAnfuegen(Feld& feld, std::string_view text);
    std::string_view TextVon(const Feld& feld) const;
    bool FelderGleich(const Feld& a, const Feld& b) const;

    int spalten_ = 0;
    std::vector<Feld> zellen_;
    // The texts of all cells one after the other, and the start and length of each.
    std::string textbytes_;
    std::vector<std::pair<std::size_t, std::size_t>> textstellen_;
};

} // namespace zsf
