#pragma once

#include "export/html.h"

#include <string>
#include <vector>

namespace zsf {

// The search of the site, beside index.html: the list of everything by name, the index that the
// field on every page searches in, and the script that does so. The script loads the index when
// the field is first used, so that a page costs no more for a large season. The index is a
// script rather than data, as browsers load no file beside a page opened from disk by other means.
inline constexpr const char* kSuchseite = "suche.html";
inline constexpr const char* kSuchindex = "suche-index.js";
inline constexpr const char* kSuchskript = "suche.js";

// What can be found: a shooter, team, club or class by its name (Windows-1252), with a word that
// tells apart those of the same name (club or class) and its page, from the site's folder.
struct Sucheintrag {
    enum Art { Schuetze = 0, Mannschaft = 1, Verein = 2, Klasse = 3 };
    Art art = Schuetze;
    std::string name;
    std::string zusatz;
    std::string ziel;
};

// The search field of a page whose way to the site's folder is `wurzel`: without a script it
// leads to the list; with one its hits show under it as one types.
std::string Suchfeld(const std::string& wurzel);

// The list page: every entry by name in sections A to Z (others under "#"); with a script it
// keeps only those that the term of the field holds, as one types.
std::string Suchseite(const Seitenrahmen& rahmen, const std::vector<Sucheintrag>& eintraege);

// The index (UTF-8): per entry its kind, name, name in search form, page and word, the pages
// without ".html" and shooters' cards without their folder, the words listed once.
std::string Suchindex(const std::vector<Sucheintrag>& eintraege);

// The script: it folds the typed text as `Suchform` does, from a table made by it, and finds the
// entries whose search form holds every word.
const std::string& Suchskript();

} // namespace zsf
