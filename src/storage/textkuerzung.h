#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zsf {

class Datenbank;

// No text of a results file is shown or written out longer than this many characters: no real
// name comes near it, and names of megabytes would otherwise make every list, page and
// comparison as large. A longer text is cut to its first 199 characters and "…".
inline constexpr std::size_t kLaengsterText = 200;

// The text cut to the bound as the import cuts texts, for texts from elsewhere (a server's
// answer).
std::string TextBegrenzen(std::string text);

// A text of the results tables that the import cut.
struct GekuerzterText {
    std::string tabelle;
    std::string spalte;
    long long laenge = 0; // in bytes, as the file held it
    std::string text;     // as it is now, cut
};

// Cuts every longer text (or blob) in the columns of texts of the sixteen results tables, as the
// import does before the data are shown, and notes each cut in the database; false when a statement
// fails (a value beyond what the connection reads among them: `Datenbank::WertZuLang`).
bool UeberlangeTexteKuerzen(Datenbank& db);

// The texts the import cut, in the order of the tables and columns.
std::vector<GekuerzterText> GekuerzteTexte(const Datenbank& db);

// Forgets the cuts noted, when the tables are emptied.
void GekuerzteTexteVergessen(Datenbank& db);

} // namespace zsf
