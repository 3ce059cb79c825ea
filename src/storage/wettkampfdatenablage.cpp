/*
 * Keeps one record as a blob in a table of its own, going through hexadecimal text in both
 * directions: an X'...' literal on the way in, SQL's hex() on the way out. Reading accepts just
 * one row whose length matches the record exactly, so a blob of another size counts as no record.
 * Taking a record over into the master data is separate from this and touches no database.
 */
#include "storage/wettkampfdatenablage.h"

#include "storage/datenbank.h"
#include "storage/feldtext.h"

namespace zsf {
namespace {

constexpr const char* kTabelle = "Zsfergebnisse_Wettkampfdaten";

std::string Hex(const char* bytes, std::size_t laenge) {
    static const char kZiffern[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(2 * laenge);
    for (std::size_t i = 0; i < laenge; ++i) {
        // The cast to unsigned keeps bytes from 0x80 up from turning into negative indexes.
        const auto b = static_cast<unsigned char>(bytes[i]);
        hex += kZiffern[b >> 4];
        hex += kZiffern[b & 15];
    }
    return hex;
}

// Expects 0-9 or A-F in upper case, which is what hex() delivers, and checks nothing: 'C' gives 67
// - 65 + 10 = 12.
int Ziffer(char c) {
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

} // namespace

bool WettkampfdatenAblegen(Datenbank& db, const _wettkampfdaten& wettkampfdaten) {
    const std::string tabelle = kTabelle;
    // The chain stops at the first statement that fails. Dropping the table first keeps it at one
    // row, which reading insists on.
    return db.Ausfuehren("DROP TABLE IF EXISTS " + tabelle + ";") &&
           db.Ausfuehren("CREATE TABLE " + tabelle + " (Daten BLOB);") &&
           db.Ausfuehren("INSERT INTO " + tabelle + " VALUES (X'" +
                         Hex(wettkampfdaten.bytes, sizeof wettkampfdaten.bytes) + "');");
}

std::optional<_wettkampfdaten> AbgelegteWettkampfdaten(const Datenbank& db) {
    const auto ergebnis = db.Abfragen(std::string("SELECT hex(Daten) FROM ") + kTabelle + ";");
    if (ergebnis.Zeilen() != 1)
        return std::nullopt;
    const std::string hex = ergebnis.Text(0, 0);
    _wettkampfdaten wettkampfdaten;
    if (hex.size() != 2 * sizeof wettkampfdaten.bytes)
        return std::nullopt;
    // Two digits make one byte: "4F" gives 4 * 16 + 15 = 79.
    for (std::size_t i = 0; i < sizeof wettkampfdaten.bytes; ++i)
        wettkampfdaten.bytes[i] =
            static_cast<char>(Ziffer(hex[2 * i]) * 16 + Ziffer(hex[2 * i + 1]));
    return wettkampfdaten;
}

void AbgelegteWettkampfdatenLoeschen(Datenbank& db) {
    db.Ausfuehren(std::string("DROP TABLE IF EXISTS ") + kTabelle + ";");
}

void WettkampfdatenUebernehmen(_stammdaten& stammdaten, const _wettkampfdaten& wettkampfdaten) {
    stammdaten.wettkampfdaten = wettkampfdaten;
    FeldSchreiben(stammdaten.gauname, wettkampfdaten.gauname());
}

} // namespace zsf
