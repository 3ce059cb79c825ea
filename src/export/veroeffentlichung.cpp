/*
 * Removes left-out shooters from lists, cards and changes that are already built, and cuts first
 * names to initials. RegelnLesen turns the user's choices into the rules, reading the pass numbers
 * from a text file. The other functions take these rules and alter in place what they are given,
 * so they must run after the data is built and before it is turned into pages. For view lists,
 * AnsichtVeroeffentlichen hands each list to ListeVeroeffentlichen, which finds a row's shooter in
 * a pass number column or, failing that, in a ranking that runs parallel to the rows.
 */
#include "export/veroeffentlichung.h"

#include "auswertung/schuetzenkarte.h"
#include "auswertung/vergleich.h"
#include "storage/cp1252.h"
#include "storage/intdat.h"
#include "storage/sprintf.h"
#include "views/steuerelemente.h"
#include "zustand/programmzustand.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace zsf {
namespace {

// Indexes of tabs, compared with PageControl1.ActivePageIndex below, so they must follow the order
// of the tabs.
constexpr int kEinzel = 2, kKlassen = 3;

// The result is a view into the caller's text and must not outlive it. Trimming "\r" matters for
// list files with Windows line ends, which are read in binary mode.
std::string_view Getrimmt(std::string_view text) {
    const auto anfang = text.find_first_not_of(" \t\r");
    if (anfang == std::string_view::npos)
        return {};
    return text.substr(anfang, text.find_last_not_of(" \t\r") + 1 - anfang);
}

// A pass number as a list cell holds it ("%10d"); nothing for another text.
std::optional<long long> Passnummer(std::string_view text) {
    // The whole trimmed text must be one positive number: "      1234" gives 1234, while "12a"
    // stops before its end, "0" is not above zero and a number too big for long long sets an
    // error, so these three give nothing.
    text = Getrimmt(text);
    long long nr = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), nr);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size() || nr <= 0)
        return std::nullopt;
    return nr;
}

// Column 0 is the caption and column s is SubItems[s - 1]. A short row grows on access, so column
// 3 of a row with one sub-item makes it three long. Ask HatZelle first where the row must keep its
// length.
std::string& Zelle(ListItem& zeile, std::size_t spalte) {
    if (spalte == 0)
        return zeile.Caption;
    if (zeile.SubItems.size() < spalte)
        zeile.SubItems.resize(spalte);
    return zeile.SubItems[spalte - 1];
}

bool HatZelle(const ListItem& zeile, std::size_t spalte) {
    return spalte == 0 || spalte <= zeile.SubItems.size();
}

// The columns come back in ascending order, on which NachPassnummernspalten relies when it takes
// the next entry as the end of a shooter's cells.
std::vector<std::size_t> Spalten(const ListView& liste, std::string_view kopf) {
    std::vector<std::size_t> spalten;
    for (std::size_t s = 0; s < liste.Columns.size(); ++s)
        if (Getrimmt(liste.Columns[s].Caption) == kopf)
            spalten.push_back(s);
    return spalten;
}

void NameKuerzen(ListItem& zeile, std::size_t spalte, const Veroeffentlichungsregeln& regeln) {
    if (HatZelle(zeile, spalte))
        Zelle(zeile, spalte) = regeln.Name(Zelle(zeile, spalte));
}

// The lists whose shooters stand in a "Passnr." column.
void NachPassnummernspalten(ListView& liste, const std::vector<std::size_t>& passnrSpalten,
                            const Veroeffentlichungsregeln& regeln) {
    // With one pass number column the row belongs to one shooter and can go as a whole; with
    // several, removing it would take the other shooter along.
    const bool einSchuetzeJeZeile = passnrSpalten.size() == 1;
    std::erase_if(liste.Items, [&](ListItem& zeile) {
        for (std::size_t i = 0; i < passnrSpalten.size(); ++i) {
            const auto spalte = passnrSpalten[i];
            const auto passnr =
                HatZelle(zeile, spalte) ? Passnummer(Zelle(zeile, spalte)) : std::nullopt;
            if (!passnr)
                continue; // a team's or a blank line
            if (!regeln.Ausgelassen(*passnr)) {
                NameKuerzen(zeile, spalte + 1, regeln);
                continue;
            }
            if (einSchuetzeJeZeile)
                return true;
            // With pass number columns 1 and 5 in a list of 8 columns, the first shooter owns
            // columns 1 to 4 and the second 5 to 7.
            const auto bis =
                i + 1 < passnrSpalten.size() ? passnrSpalten[i + 1] : liste.Columns.size();
            // Stops at the row's last existing cell, so that Zelle does not lengthen it. Filled
            // cells become a blank, and empty ones stay empty.
            for (auto s = spalte; s < bis && HatZelle(zeile, s); ++s)
                if (!Zelle(zeile, s).empty())
                    Zelle(zeile, s) = " ";
        }
        return false;
    });
}

} // namespace

std::string Veroeffentlichungsregeln::Name(const std::string& name) const {
    return kurzeVornamen ? KurzeVornamen(name) : name;
}

// Copies everything up to the comma, then of each first name only the first character with a full
// stop. It works byte by byte, which suits Windows-1252, where an umlaut is one byte. A name
// already shortened comes out the same: in "Müller, F." the old stop is skipped as the rest of the
// first name and a new one written.
std::string KurzeVornamen(const std::string& name) {
    const auto komma = name.find(',');
    if (komma == std::string::npos)
        return name;
    std::string kurz = name.substr(0, komma + 1);
    bool amAnfang = true; // of a first name
    for (std::size_t i = komma + 1; i < name.size(); ++i) {
        const char c = name[i];
        if (c == ' ' || c == '-') {
            kurz += c;
            amAnfang = true;
        } else if (amAnfang) {
            kurz += c;
            kurz += '.';
            amAnfang = false;
        }
    }
    return kurz;
}

std::optional<std::set<long long>> PassnummernLesen(const std::filesystem::path& datei,
                                                    std::string& fehler) {
    std::ifstream ein(datei, std::ios::binary);
    std::error_code ec;
    // Opening a directory as a stream succeeds on some platforms, hence the separate check; the
    // error code keeps it from throwing.
    if (!ein || std::filesystem::is_directory(datei, ec)) {
        fehler = Cp1252("Die Liste der ausgelassenen Schützen ") + PfadText(datei) +
                 Cp1252(" lässt sich nicht lesen.");
        return std::nullopt;
    }
    std::set<long long> passnummern;
    std::string zeile;
    for (int nr = 1; std::getline(ein, zeile); ++nr) {
        std::string_view text = zeile;
        // Editors may put a UTF-8 byte order mark before the first line, which would otherwise
        // make its number or "#" unrecognisable.
        if (nr == 1 && text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        text = Getrimmt(text);
        if (text.empty() || text.starts_with('#'))
            continue;
        const auto passnr = Passnummer(text);
        if (!passnr) {
            fehler =
                Sprintf("Zeile %d der Liste ", nr) + PfadText(datei) + " ist keine Passnummer.";
            return std::nullopt;
        }
        // A number listed twice is no error; the set keeps it once.
        passnummern.insert(*passnr);
    }
    // The loop ends alike at the end of the file and on a read error. Without this check a list
    // read halfway would count as complete, and the shooters in its rest would be published.
    if (ein.bad()) {
        fehler = Cp1252("Die Liste der ausgelassenen Schützen ") + PfadText(datei) +
                 Cp1252(" lässt sich nicht lesen.");
        return std::nullopt;
    }
    return passnummern;
}

std::optional<Veroeffentlichungsregeln> RegelnLesen(const Veroeffentlichungswahl& wahl,
                                                    std::string& fehler) {
    Veroeffentlichungsregeln regeln{.kurzeVornamen = wahl.kurzeVornamen,
                                    .nichtIndizieren = wahl.nichtIndizieren};
    if (wahl.auslassliste) {
        // A list that cannot be read yields no rules at all, rather than rules that leave nobody
        // out.
        auto passnummern = PassnummernLesen(*wahl.auslassliste, fehler);
        if (!passnummern)
            return std::nullopt;
        regeln.ausgelassen = std::move(*passnummern);
    }
    return regeln;
}

void ListeVeroeffentlichen(ListView& liste, const std::vector<long long>* passnummern,
                           const Veroeffentlichungsregeln& regeln) {
    // A pass number column takes precedence, even when `passnummern` is given, because it stays
    // with its row however the list is sorted.
    if (const auto spalten = Spalten(liste, "Passnr."); !spalten.empty()) {
        NachPassnummernspalten(liste, spalten, regeln);
        return;
    }
    // With neither source the list stays as it is, names included.
    if (!passnummern)
        return;
    // A row the ranking does not account for cannot be told apart: none is shown then.
    if (passnummern->size() != liste.Items.size()) {
        if (!regeln.ausgelassen.empty())
            liste.Items.clear();
        return;
    }
    const auto namen = Spalten(liste, "Name");
    std::vector<ListItem> zeilen;
    for (std::size_t i = 0; i < liste.Items.size(); ++i) {
        // Index i counts the original rows, in step with `passnummern`. The kept rows are moved to
        // a new vector because erasing in place would shift the later ones against their numbers.
        if (regeln.Ausgelassen((*passnummern)[i]))
            continue;
        auto& zeile = zeilen.emplace_back(std::move(liste.Items[i]));
        for (const auto spalte : namen)
            NameKuerzen(zeile, spalte, regeln);
    }
    liste.Items = std::move(zeilen);
}

void AnsichtVeroeffentlichen(Programmzustand& z, const Veroeffentlichungsregeln& regeln) {
    if (!regeln.kurzeVornamen && regeln.ausgelassen.empty())
        return;
    auto& f = z.Form1;
    // Entry i is the shooter of row i in the ranking list, left-out shooters included, so it must
    // be taken in the view's order and unfiltered.
    std::vector<long long> rangliste;
    for (const auto& e : z.eerg_liste)
        rangliste.push_back(e.schnr);
    const int tab = f.PageControl1.ActivePageIndex;
    // The individual rankings are the lists that the view fills from its ranking, row by row.
    const bool einzel = tab == kEinzel;
    // With sort choice 2 this tab's list is not matched against the ranking; it then gets no pass
    // numbers from here.
    const bool klasseneinzel = tab == kKlassen && f.RadioGroupKlergSortart.ItemIndex != 2;
    for (auto* liste : {&f.ListViewMschTabelle, &f.ListViewSAMschErg, &f.ListViewEErg,
                        &f.ListViewMergKlerg, &f.ListViewEErgKleerg, &f.ListViewVErg}) {
        const bool ausRangliste = (einzel && liste == &f.ListViewEErg) ||
                                  (klasseneinzel && liste == &f.ListViewEErgKleerg);
        ListeVeroeffentlichen(*liste, ausRangliste ? &rangliste : nullptr, regeln);
    }
}

void KartenVeroeffentlichen(std::vector<Karteneintrag>& karten,
                            const Veroeffentlichungsregeln& regeln) {
    std::erase_if(karten, [&](const Karteneintrag& e) { return regeln.Ausgelassen(e.passnr); });
    for (auto& e : karten)
        e.name = regeln.Name(e.name);
}

void KarteVeroeffentlichen(Schuetzenkarte& karte, const Veroeffentlichungsregeln& regeln) {
    karte.name = regeln.Name(karte.name);
}

void AenderungenVeroeffentlichen(Vergleich& v, const Veroeffentlichungsregeln& regeln) {
    // Team changes and changes without a pass number (0) cannot be tied to a shooter, so they
    // stay, and their text is not touched below.
    std::erase_if(v.aenderungen, [&](const Aenderung& a) {
        return !a.mannschaft && a.passnr != 0 && regeln.Ausgelassen(a.passnr);
    });
    // Only the name at the start of the text is replaced: with the name "Müller, Fritz", "Müller,
    // Fritz: 95" becomes "Müller, F.: 95". A text that starts otherwise stays as it is.
    for (auto& a : v.aenderungen)
        if (!a.mannschaft && a.passnr != 0 && a.wer.starts_with(a.name))
            a.wer = regeln.Name(a.name) + a.wer.substr(a.name.size());
}

std::string NichtIndizieren(std::string html) {
    // Inserted before the first closing head tag, as the element belongs in the head; a page
    // without that tag comes back unchanged.
    const auto kopfende = html.find("</head>");
    if (kopfende != std::string::npos)
        html.insert(kopfende, "<meta name=\"robots\" content=\"noindex, nofollow\" />\n");
    return html;
}

} // namespace zsf
