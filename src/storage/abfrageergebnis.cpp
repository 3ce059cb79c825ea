/*
 * Reads cells from the current row of an SQLite statement and stores rows in memory, where they
 * can be copied, converted, compared and hashed. A stored cell holds its number directly, while
 * texts lie in one shared byte string that cells reach through an index of start and length. That
 * index is valid only within its own result, so copying a row between results must store its texts
 * anew. Comparison and hash treat whole numbers alike, so that equal rows get equal hashes.
 */
#include "storage/abfrageergebnis.h"

#include <sqlite3.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <functional>
#include <limits>

namespace zsf {

// Reads the number at the start of a text and ignores the rest: " -12abc" gives -12, and a text
// without leading digits gives 0.
long long AtolWert(std::string_view text) {
    std::size_t pos = 0;
    // The cast matters for bytes above 127: where char is signed they would be negative, which
    // `isspace` and `isdigit` do not accept.
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negativ = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negativ = text[pos++] == '-';
    unsigned long long betrag = 0;
    constexpr unsigned long long grenze =
        static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + 1;
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
        betrag = betrag * 10 + static_cast<unsigned long long>(text[pos] - '0');
        if (betrag >= grenze) {
            betrag = grenze;
            while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
                ++pos;
            break;
        }
    }
    // The magnitude 2^63 has no positive long long, so the smallest value is returned directly
    // instead of by negation.
    if (negativ)
        return betrag == grenze ? std::numeric_limits<long long>::min()
                                : -static_cast<long long>(betrag);
    return betrag == grenze ? std::numeric_limits<long long>::max()
                            : static_cast<long long>(betrag);
}

Zellart Abfragezeile::Art(int spalte) const {
    switch (sqlite3_column_type(anweisung_, spalte)) {
    case SQLITE_INTEGER:
        return Zellart::Ganzzahl;
    case SQLITE_FLOAT:
        return Zellart::Kommazahl;
    case SQLITE_TEXT:
        return Zellart::Text;
    case SQLITE_BLOB:
        return Zellart::Blob;
    default:
        return Zellart::Null;
    }
}

long long Abfragezeile::Ganzzahl(int spalte) const {
    return sqlite3_column_int64(anweisung_, spalte);
}

// Reals go through their text, which cuts off the fraction: 12.7 gives 12.
long long Abfragezeile::Zahl(int spalte) const {
    switch (Art(spalte)) {
    case Zellart::Ganzzahl:
        return Ganzzahl(spalte);
    case Zellart::Null:
        return 0;
    default:
        return AtolWert(Text(spalte));
    }
}

double Abfragezeile::Kommazahl(int spalte) const {
    return sqlite3_column_double(anweisung_, spalte);
}

// The view points into memory owned by SQLite and ends with the next step, reset or finalize of
// the statement, so the text must be copied to be kept. The length is asked for after the text,
// when it refers to the UTF-8 form, and it keeps embedded zero bytes.
std::string_view Abfragezeile::Text(int spalte) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(anweisung_, spalte));
    if (text == nullptr)
        return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(anweisung_, spalte))};
}

void Abfrageergebnis::TextAnfuegen(Feld& feld, std::string_view text) {
    // The index is the position of the entry pushed next, and the start is the byte count before
    // appending: with 2 bytes stored, "xyz" is entered as {2, 3}.
    feld.text = static_cast<std::uint32_t>(textstellen_.size());
    textstellen_.push_back({textbytes_.size(), text.size()});
    textbytes_.append(text);
}

// The view points into `textbytes_`, so a later `TextAnfuegen` can invalidate it.
std::string_view Abfrageergebnis::TextVon(const Feld& feld) const {
    const auto [anfang, laenge] = textstellen_[feld.text];
    return std::string_view(textbytes_).substr(anfang, laenge);
}

void Abfrageergebnis::ZeileAnfuegen(const Abfragezeile& zeile, int vorhanden) {
    for (int spalte = 0; spalte < spalten_; ++spalte) {
        Feld& feld = zellen_.emplace_back();
        // Columns the statement does not deliver keep a default cell, so that each row still takes
        // up `spalten_` cells.
        if (spalte >= vorhanden)
            continue;
        // The type must be read before the text, because SQLite leaves the column type undefined
        // once a conversion has taken place.
        feld.art = zeile.Art(spalte);
        switch (feld.art) {
        case Zellart::Ganzzahl:
            feld.zahl = zeile.Ganzzahl(spalte);
            break;
        case Zellart::Kommazahl:
            // The bits of the double go into the integer field unchanged for exact comparison; the
            // text is stored too, because `Text` and `Zahl` read it for reals.
            feld.zahl = std::bit_cast<long long>(zeile.Kommazahl(spalte));
            TextAnfuegen(feld, zeile.Text(spalte));
            break;
        case Zellart::Text:
        case Zellart::Blob:
            TextAnfuegen(feld, zeile.Text(spalte));
            break;
        case Zellart::Null:
            break;
        }
    }
}

void Abfrageergebnis::ZeileUebernehmen(const Abfrageergebnis& quelle, int zeile) {
    LeereZeilenAnfuegen(1);
    ZeileSetzen(Zeilen() - 1, quelle, zeile);
}

void Abfrageergebnis::LeereZeilenAnfuegen(int zeilen) {
    zellen_.resize(zellen_.size() +
                   static_cast<std::size_t>(zeilen) * static_cast<std::size_t>(spalten_));
}

void Abfrageergebnis::ZeileSetzen(int ziel, const Abfrageergebnis& quelle, int zeile) {
    for (int spalte = 0; spalte < spalten_; ++spalte) {
        // Cells lie row after row: with 3 columns, column 1 of row 2 is cell 7. `at` throws if the
        // target row has not been appended yet.
        Feld& feld = zellen_.at(static_cast<std::size_t>(ziel * spalten_ + spalte));
        feld = spalte < quelle.spalten_ ? quelle.Zelle(zeile, spalte) : Feld{};
        // The copied cell still carries the text index of `quelle`; its text is looked up there
        // first, then `TextAnfuegen` replaces the index with one of this result.
        if (feld.art != Zellart::Ganzzahl && feld.art != Zellart::Null)
            TextAnfuegen(feld, quelle.TextVon(feld));
    }
}

std::string Abfrageergebnis::Text(int zeile, int spalte) const {
    const Feld& feld = Zelle(zeile, spalte);
    switch (feld.art) {
    case Zellart::Ganzzahl:
        return std::to_string(feld.zahl);
    case Zellart::Null:
        return {};
    default:
        return std::string(TextVon(feld));
    }
}

// An integer's text is its decimal digits, so it is taken as it is.
long long Abfrageergebnis::Zahl(int zeile, int spalte) const {
    const Feld& feld = Zelle(zeile, spalte);
    switch (feld.art) {
    case Zellart::Ganzzahl:
        return feld.zahl;
    case Zellart::Null:
        return 0;
    default:
        return AtolWert(TextVon(feld));
    }
}

std::optional<long long> GanzerWert(double wert) {
    // NaN fails the first test and infinity the second. The bound lies below 2^63, about 9.22e18,
    // so the cast cannot overflow.
    if (std::floor(wert) == wert && std::fabs(wert) < 9.0e18)
        return static_cast<long long>(wert);
    return std::nullopt;
}

namespace {

// The whole number a number cell equals: integers, and reals without a fraction.
std::optional<long long> Ganzwert(Zellart art, long long zahl) {
    if (art == Zellart::Ganzzahl)
        return zahl;
    if (art != Zellart::Kommazahl)
        return std::nullopt;
    return GanzerWert(std::bit_cast<double>(zahl));
}

} // namespace

bool Abfrageergebnis::FelderGleich(const Feld& a, const Feld& b) const {
    const auto ganzA = Ganzwert(a.art, a.zahl);
    const auto ganzB = Ganzwert(b.art, b.zahl);
    // Integer 3 equals real 3.0. If only one side is a whole number the optionals differ, so
    // integer 3 and text "3" are unequal.
    if (ganzA || ganzB)
        return ganzA == ganzB;
    if (a.art != b.art)
        return false;
    switch (a.art) {
    case Zellart::Kommazahl:
        // Comparing bits is enough here, since 0.0 and -0.0 were already matched as the whole
        // number 0.
        return a.zahl == b.zahl;
    case Zellart::Text:
    case Zellart::Blob:
        return TextVon(a) == TextVon(b);
    default:
        // Two null cells count as equal, as they do under DISTINCT.
        return true;
    }
}

bool Abfrageergebnis::Gleich(int zeile, int andere) const {
    for (int spalte = 0; spalte < spalten_; ++spalte)
        if (!FelderGleich(Zelle(zeile, spalte), Zelle(andere, spalte)))
            return false;
    return true;
}

std::size_t Abfrageergebnis::Streuwert(int zeile) const {
    std::size_t streuwert = 0;
    for (int spalte = 0; spalte < spalten_; ++spalte) {
        const Feld& feld = Zelle(zeile, spalte);
        std::size_t wert = static_cast<std::size_t>(feld.art);
        // For whole numbers the hash replaces the type, because 3 and 3.0 are equal in
        // `FelderGleich` and must not hash differently.
        if (const auto ganz = Ganzwert(feld.art, feld.zahl))
            wert = std::hash<long long>()(*ganz);
        else if (feld.art == Zellart::Kommazahl)
            wert ^= std::hash<long long>()(feld.zahl);
        else if (feld.art != Zellart::Null)
            wert ^= std::hash<std::string_view>()(TextVon(feld));
        // The multiplication binds before the XOR and makes the position of a column count, so
        // that (1, 2) and (2, 1) do not cancel to the same value.
        streuwert = streuwert * 1000003 ^ wert;
    }
    return streuwert;
}

} // namespace zsf
