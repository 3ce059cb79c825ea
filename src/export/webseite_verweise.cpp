/*
 * Turns the text of list cells into the pages they lead to. The entering methods fill maps by name
 * or number; `Fuer` then reads the captions of one list and returns a function that picks the
 * lookup for a cell by its column. Names pass through `OhneRand` on entry and on lookup alike, so
 * that they match. The returned function holds `this` and iterators into the maps, so the filled
 * object must outlive it.
 */
#include "export/webseite_verweise.h"

#include "storage/abfrageergebnis.h"
#include "views/gezeigte_listen.h"

#include <algorithm>
#include <vector>

namespace zsf {
namespace {

// The opponent is a team, but not the club of the row's shooter.
enum class Art { Keine, Mannschaft, Gegner, Klasse, Verein, Durchgang, Name, Passnr };

// Captions are compared exactly, so a renamed column loses its links until its new caption is
// listed here.
Art SpaltenArt(std::string_view kopf) {
    kopf = OhneRand(kopf);
    for (const std::string_view mannschaft :
         {"Mannschaft", "Heimmannschaft", "Gastmannschaft", "Heim", "Gast"})
        if (kopf == mannschaft)
            return Art::Mannschaft;
    if (kopf == "Gegner")
        return Art::Gegner;
    if (kopf == "Klasse")
        return Art::Klasse;
    if (kopf == "Verein")
        return Art::Verein;
    if (kopf == "DG" || kopf == "Dg Nr.")
        return Art::Durchgang;
    if (kopf == "Name")
        return Art::Name;
    return kopf == "Passnr." ? Art::Passnr : Art::Keine;
}

} // namespace

// The same name with the same number stays one entry; another number marks it for good. Number 12
// twice remains clear, 12 and then 15 does not.
void Verweisziele::Eintragen(Namen& namen, const std::string& name, Ziel ziel) {
    const auto [eintrag, neu] = namen.emplace(std::string(OhneRand(name)), ziel);
    if (!neu && eintrag->second.vrnr != ziel.vrnr)
        eintrag->second.mehrdeutig = true;
    else if (!neu && eintrag->second.datei.empty())
        eintrag->second.datei = std::move(ziel.datei);
}

// Null stands for an unknown name as well as an ambiguous one. The pointer stays valid while the
// map grows, as its nodes do not move.
const Verweisziele::Ziel* Verweisziele::Finden(const Namen& namen, std::string_view text) {
    const auto eintrag = namen.find(OhneRand(text));
    return eintrag == namen.end() || eintrag->second.mehrdeutig ? nullptr : &eintrag->second;
}

void Verweisziele::Mannschaft(int disznr, const std::string& name, long long vrnr,
                              std::string datei) {
    // Two teams of one club may share a name as well: one with a number below 1, one above 20.
    // A team entered in two classes is one team.
    auto& namen = mannschaften_[disznr];
    // The page counts as well as the number: club 7 with "a.html" twice stays one team, but
    // "a.html" and then "b.html" make the name ambiguous. It then no longer tells the club of a
    // shooter's row either.
    if (const auto eintrag = namen.find(OhneRand(name)); eintrag != namen.end()) {
        if (eintrag->second.vrnr != vrnr || eintrag->second.datei != datei)
            eintrag->second.mehrdeutig = true;
        return;
    }
    namen.emplace(std::string(OhneRand(name)), Ziel{std::move(datei), vrnr});
}

void Verweisziele::Klasse(int disznr, const std::string& name, std::string datei) {
    auto& namen = klassen_[disznr];
    // Here a second entry is enough, whatever its page, so a class must be entered once per
    // discipline.
    if (const auto eintrag = namen.find(OhneRand(name)); eintrag != namen.end()) {
        eintrag->second.mehrdeutig = true;
        return;
    }
    namen.emplace(std::string(OhneRand(name)), Ziel{std::move(datei)});
}

void Verweisziele::Vereinsseite(int disznr, long long vrnr, std::string datei) {
    // `emplace` keeps the page entered first, so the order of the calls decides which one
    // `VereinsseiteVon` gives. `datei` is copied here because the next line moves it away.
    ersteVereinsseite_.emplace(vrnr, datei);
    vereinsseiten_[{disznr, vrnr}] = std::move(datei);
}

void Verweisziele::Durchgang(int disznr, int durchgang, std::string datei) {
    durchgaenge_[{disznr, durchgang}] = std::move(datei);
}

void Verweisziele::Vereinsname(long long vrnr, const std::string& name) {
    Eintragen(vereine_, name, Ziel{{}, vrnr});
}

void Verweisziele::Schuetze(long long vrnr, long long passnr, const std::string& name,
                            std::string datei) {
    // Copied before the move below. This entry still leads to the card when the name turns out to
    // be shared.
    paesse_[{vrnr, passnr}] = datei;
    // Shooters of one club that share a name are told apart by pass number only.
    auto& namen = schuetzen_[vrnr];
    if (const auto eintrag = namen.find(OhneRand(name)); eintrag != namen.end())
        eintrag->second.mehrdeutig = true;
    else
        namen.emplace(std::string(OhneRand(name)), Ziel{std::move(datei), vrnr});
}

std::string Verweisziele::VereinsseiteVon(long long vrnr) const {
    const auto seite = ersteVereinsseite_.find(vrnr);
    return seite == ersteVereinsseite_.end() ? std::string() : seite->second;
}

std::string Verweisziele::Durchgangsseite(int disznr, int durchgang) const {
    const auto seite = durchgaenge_.find({disznr, durchgang});
    return seite == durchgaenge_.end() ? std::string() : seite->second;
}

Zellverweis Verweisziele::Fuer(const ListView& liste, int disznr, const std::string& wurzel,
                               std::optional<long long> verein) const {
    std::vector<Art> arten;
    std::optional<std::size_t> vereinsspalte, mannschaftsspalte, passspalte;
    for (std::size_t s = 0; s < liste.Columns.size(); ++s) {
        arten.push_back(SpaltenArt(liste.Columns[s].Caption));
        // The first column of a kind whose width is not 0 counts. The lambda reads `arten.back()`,
        // so the kind of the column has to be added before it is called.
        const auto merken = [&](Art art, std::optional<std::size_t>& spalte) {
            if (arten.back() == art && !spalte && liste.Columns[s].Width != 0)
                spalte = s;
        };
        merken(Art::Verein, vereinsspalte);
        merken(Art::Mannschaft, mannschaftsspalte);
        merken(Art::Passnr, passspalte);
    }
    const auto mannschaften = mannschaften_.find(disznr);
    const auto klassen = klassen_.find(disznr);
    const auto mannschaft = [this, mannschaften](std::string_view text) -> const Ziel* {
        return mannschaften == mannschaften_.end() ? nullptr : Finden(mannschaften->second, text);
    };
    // The club of a shooter's row.
    const auto vereinDerZeile = [=, this](const ListItem& zeile) -> std::optional<long long> {
        // A club column decides alone: when its name is not found, neither the team column nor
        // `verein` steps in, as that could lead to a shooter of another club.
        if (vereinsspalte) {
            const auto* v = Finden(vereine_, Zelltext(zeile, *vereinsspalte));
            return v ? std::optional(v->vrnr) : std::nullopt;
        }
        if (mannschaftsspalte) {
            const auto* m = mannschaft(Zelltext(zeile, *mannschaftsspalte));
            return m ? std::optional(m->vrnr) : std::nullopt;
        }
        return verein;
    };
    // An empty file must stay empty, as it means no link; `wurzel` alone would look like one.
    const auto mit = [wurzel](const std::string& datei) {
        return datei.empty() ? datei : wurzel + datei;
    };
    return [=, this](const ListItem& zeile, std::size_t spalte) -> std::string {
        const auto text = Zelltext(zeile, spalte);
        switch (spalte < arten.size() ? arten[spalte] : Art::Keine) {
        case Art::Mannschaft:
        case Art::Gegner: {
            const auto* m = mannschaft(text);
            return m ? mit(m->datei) : std::string();
        }
        case Art::Klasse: {
            const auto* k = klassen == klassen_.end() ? nullptr : Finden(klassen->second, text);
            return k ? mit(k->datei) : std::string();
        }
        case Art::Verein: {
            const auto* v = Finden(vereine_, text);
            // Only the club's page in this discipline counts; a club that has one just in another
            // discipline gets no link here.
            const auto seite = v ? vereinsseiten_.find({disznr, v->vrnr}) : vereinsseiten_.end();
            return seite == vereinsseiten_.end() ? std::string() : mit(seite->second);
        }
        case Art::Durchgang:
            return mit(Durchgangsseite(disznr, static_cast<int>(AtolWert(text))));
        case Art::Name: {
            const auto vrnr = vereinDerZeile(zeile);
            if (!vrnr)
                return {};
            // With a pass number column the number alone decides, which also tells namesakes
            // apart; without one a shared name gets no link.
            if (passspalte) {
                const auto karte = paesse_.find({*vrnr, AtolWert(Zelltext(zeile, *passspalte))});
                return karte == paesse_.end() ? std::string() : mit(karte->second);
            }
            const auto namen = schuetzen_.find(*vrnr);
            const auto* s = namen == schuetzen_.end() ? nullptr : Finden(namen->second, text);
            return s ? mit(s->datei) : std::string();
        }
        // The pass number gets no link itself; its column only serves the name in the same row.
        case Art::Passnr:
        case Art::Keine:
            break;
        }
        return {};
    };
}

} // namespace zsf
