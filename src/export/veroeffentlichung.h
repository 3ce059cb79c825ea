#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zsf {

struct Karteneintrag;
struct ListView;
struct Programmzustand;
struct Schuetzenkarte;
struct Vergleich;

// What the site keeps of the shooters, so that they can stay off the web. The export applies it
// in one place per kind of content, which every page of that kind goes through:
// - every list of the views, right after the view has built it for a page (Aufbauen in
//   webseite_seiten.cpp): AnsichtVeroeffentlichen;
// - the shooters with a card, from which the card pages, the links to them and the search are
//   made: KartenVeroeffentlichen, and each card before its page: KarteVeroeffentlichen;
// - the changes since the last import: AenderungenVeroeffentlichen;
// - every page as the plan builds it, and the folder: the robots meta and robots.txt.
struct Veroeffentlichungsregeln {
    bool kurzeVornamen = false;      // "Müller, Fritz" as "Müller, F."
    std::set<long long> ausgelassen; // pass numbers of shooters the site leaves out
    bool nichtIndizieren = false;    // asks search engines to keep the site out of their index

    bool Ausgelassen(long long passnr) const { return ausgelassen.count(passnr) > 0; }
    // A shooter's name as the site shows it.
    std::string Name(const std::string& name) const;
};

// The choices from which the rules are made, as the command line and the window's export take
// them: the left-out pass numbers still as the file that lists them.
struct Veroeffentlichungswahl {
    bool kurzeVornamen = false;
    std::optional<std::filesystem::path> auslassliste; // nobody left out without
    bool nichtIndizieren = false;
};

// The rules of the choices, with the pass numbers of the list read (see PassnummernLesen);
// nothing with a German message.
std::optional<Veroeffentlichungsregeln> RegelnLesen(const Veroeffentlichungswahl& wahl,
                                                    std::string& fehler);

// A name as the views write it, "Name, Vorname", with every first name cut to its initial:
// "Müller, Fritz" -> "Müller, F.", "Hans-Peter" -> "H.-P.", "Anna Maria" -> "A. M."; a name
// without a comma stays as it is. Windows-1252.
std::string KurzeVornamen(const std::string& name);

// The pass numbers of the file `datei`: one a line, blank lines and lines starting with "#"
// ignored. Nothing, with a German message (Windows-1252), when it cannot be read or a line is no
// pass number.
std::optional<std::set<long long>> PassnummernLesen(const std::filesystem::path& datei,
                                                    std::string& fehler);

// The list of a view as the site shows it: the rows of left-out shooters gone (the others keep
// their ranks), shooters' names shortened. A row's shooter is the pass number in its
// "Passnr." column, whose next column holds the name; where the view keeps its shooters beside the
// list instead, `passnummern` gives them by row, and the "Name" column holds the names. A list
// with two shooters in a row (the line-ups) keeps the row and blanks the left-out shooter's
// cells up to the next "Passnr." column.
void ListeVeroeffentlichen(ListView& liste, const std::vector<long long>* passnummern,
                           const Veroeffentlichungsregeln& regeln);

// The lists of the tab that `z` shows, as ListeVeroeffentlichen leaves them; the individual
// rankings take their shooters from the view's ranking.
void AnsichtVeroeffentlichen(Programmzustand& z, const Veroeffentlichungsregeln& regeln);

// Leaves out the cards of left-out shooters and shortens the names of the others.
void KartenVeroeffentlichen(std::vector<Karteneintrag>& karten,
                            const Veroeffentlichungsregeln& regeln);
void KarteVeroeffentlichen(Schuetzenkarte& karte, const Veroeffentlichungsregeln& regeln);

// Leaves out the changes of left-out shooters and shortens the names of the others.
void AenderungenVeroeffentlichen(Vergleich& v, const Veroeffentlichungsregeln& regeln);

// A page (UTF-8) with the meta element that asks search engines neither to index it nor to
// follow its links.
std::string NichtIndizieren(std::string html);

// robots.txt at the site's root, which keeps search engines off the whole site.
inline constexpr const char* kRobotsdatei = "robots.txt";
inline constexpr const char* kRobotsInhalt = "User-agent: *\nDisallow: /\n";

} // namespace zsf
