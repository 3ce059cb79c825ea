/*
 * Finds shooters by words from their name, club and pass number. The constructor reads the
 * database once and joins all search forms into one long text, a line per shooter; Suchen scans it
 * for the first word, maps each hit back to its shooter and sorts the finds by how well they
 * match. Database changes after construction do not show. The starts in anfaenge_ and the entries
 * in eintraege_ must stay parallel.
 */
#include "auswertung/schuetzensuche.h"

#include "auswertung/suchform.h"
#include "storage/datenbank.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace zsf {
namespace {

// Separators in a row give no empty words: "Muster,  Hans" yields "Muster" and "Hans".
std::vector<std::string> Woerter(std::string_view text) {
    std::vector<std::string> woerter;
    std::string wort;
    for (const char c : text) {
        if (c == ' ' || c == ',' || c == '\t') {
            if (!wort.empty())
                woerter.push_back(std::move(wort));
            // A moved-from string has an unspecified value, so it is emptied before the next word.
            wort.clear();
        } else {
            wort += c;
        }
    }
    if (!wort.empty())
        woerter.push_back(std::move(wort));
    return woerter;
}

// Words match as substrings and in any order. An empty list would match everything, which is why
// Suchen returns before that.
bool AlleEnthalten(const std::vector<std::string>& woerter, std::string_view text) {
    return std::all_of(woerter.begin(), woerter.end(),
                       [&](const std::string& w) { return text.find(w) != std::string::npos; });
}

} // namespace

Schuetzenverzeichnis::Schuetzenverzeichnis(const Datenbank& db) {
    // A club's name is that of its last row, as the views show it.
    // Each with its search form.
    std::unordered_map<long long, std::pair<std::string, std::string>> vereine;
    const auto vereinszeilen = db.Abfragen("SELECT Nummer, Name FROM Vereine_gau ;");
    for (int r = 0; r < vereinszeilen.Zeilen(); ++r) {
        auto name = vereinszeilen.Text(r, 1);
        vereine[vereinszeilen.Zahl(r, 0)] = {name, Suchform(name)};
    }

    const auto schuetzen =
        db.Abfragen("SELECT DISTINCT Passnr, VrNr, Name, AktivFlag FROM Schuetzen ;");
    eintraege_.reserve(static_cast<std::size_t>(schuetzen.Zeilen()));
    for (int r = 0; r < schuetzen.Zeilen(); ++r) {
        Eintrag e;
        e.treffer.passnr = schuetzen.Zahl(r, 0);
        e.treffer.vrnr = schuetzen.Zahl(r, 1);
        e.treffer.name = schuetzen.Text(r, 2);
        e.treffer.aktiv = schuetzen.Text(r, 3) == "1";
        std::string vereinsform;
        // With an unknown club both texts stay empty; the shooter can still be found by name and
        // pass number.
        if (const auto verein = vereine.find(e.treffer.vrnr); verein != vereine.end())
            std::tie(e.treffer.verein, vereinsform) = verein->second;
        e.passnr = schuetzen.Text(r, 0);
        e.name = Suchform(e.treffer.name);
        // The start is noted before the text is appended, so entry i begins at anfaenge_[i].
        anfaenge_.push_back(alles_.size());
        alles_ += e.name;
        alles_ += ' ';
        alles_ += vereinsform;
        alles_ += ' ';
        alles_ += Suchform(e.passnr);
        // A line feed in a name would split the shooter's text: it becomes a blank.
        std::replace(alles_.begin() + static_cast<std::ptrdiff_t>(anfaenge_.back()), alles_.end(),
                     '\n', ' ');
        // Suchen takes this line feed as the shooter's end, so it is added only after the
        // replacement above.
        alles_ += '\n';
        eintraege_.push_back(std::move(e));
    }
}

std::vector<Suchtreffer> Schuetzenverzeichnis::Suchen(std::string_view begriff,
                                                      std::size_t hoechstens) const {
    const auto woerter = Woerter(Suchform(begriff));
    if (woerter.empty())
        return {};
    // Only a search of a single word can be an exact pass number.
    const std::string ganz = woerter.size() == 1 ? woerter.front() : std::string();

    struct Fund {
        int gruppe;
        const Eintrag* eintrag;
        auto Schluessel() const {
            // Sorts by group, then name, then pass number; the address in eintraege_ settles the
            // remaining ties, so the order is fixed.
            return std::tie(gruppe, eintrag->name, eintrag->treffer.passnr, eintrag);
        }
    };
    std::vector<Fund> gefunden;
    // Every shooter whose text holds the first word; the others are passed without a look.
    const std::string_view texte = alles_;
    const auto& erstes = woerter.front();
    for (auto stelle = texte.find(erstes); stelle != std::string_view::npos;) {
        // The first start beyond the hit belongs to the next shooter, so the one before it is
        // wanted: with starts 0, 20 and 45, a hit at 30 gives index 2 - 1 = 1.
        const auto i = static_cast<std::size_t>(
            std::upper_bound(anfaenge_.begin(), anfaenge_.end(), stelle) - anfaenge_.begin() - 1);
        const auto ende = texte.find('\n', anfaenge_[i]);
        const auto& e = eintraege_[i];
        // Group 0 is the exact pass number, 1 has all words in the name, and 2 needs the club or
        // the pass number for at least one word.
        if (!ganz.empty() && e.passnr == ganz)
            gefunden.push_back({0, &e});
        else if (AlleEnthalten(woerter, texte.substr(anfaenge_[i], ende - anfaenge_[i])))
            gefunden.push_back({AlleEnthalten(woerter, e.name) ? 1 : 2, &e});
        // Continuing behind the line feed keeps a shooter from being found twice when the first
        // word occurs in both name and club.
        stelle = texte.find(erstes, ende + 1);
    }
    // The limit is capped at the number of finds, and only the part to be returned gets sorted.
    const auto vorne =
        gefunden.begin() + static_cast<std::ptrdiff_t>(std::min(hoechstens, gefunden.size()));
    std::partial_sort(gefunden.begin(), vorne, gefunden.end(),
                      [](const Fund& a, const Fund& b) { return a.Schluessel() < b.Schluessel(); });
    std::vector<Suchtreffer> treffer;
    for (auto it = gefunden.begin(); it != vorne; ++it)
        treffer.push_back(it->eintrag->treffer);
    return treffer;
}

} // namespace zsf
