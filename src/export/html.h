#pragma once

#include "views/steuerelemente.h"

#include <string>
#include <string_view>

namespace zsf {

// A text of the data (Windows-1252) as HTML text in UTF-8: "&", "<", ">", '"' and "'" as
// references that an XML parser reads too, and every control character (C0, DEL and the five
// bytes Windows-1252 leaves unassigned) as "¤", so that a name never breaks the page.
std::string HtmlText(std::string_view cp1252);

// A list as a table in a wrapper that scrolls sideways on a narrow screen: a header row with the
// captions of its shown columns, then a row per item with those cells as the list holds them,
// aligned as their columns; bold items stay bold.
std::string HtmlTabelle(const ListView& liste);

// What frames every page. Texts are Windows-1252; links are relative and plain ASCII.
struct Seitenrahmen {
    std::string titel;
    std::string kopfzeile;      // the window's caption for the discipline
    std::string leiterzeile;    // the competition director line
    std::string datenstand;     // "Datenstand vom ..."
    std::string startseite;     // link to index.html
    std::string disziplinseite; // link to the discipline's index; empty on index.html
    std::string disziplinname;
};

// A whole page around `inhalt` (HTML, UTF-8): one inline style sheet (light and dark, print),
// no script, no outside resource, markup that an XML parser reads as well.
std::string HtmlSeite(const Seitenrahmen& rahmen, const std::string& inhalt);

// A link with its text (Windows-1252).
std::string HtmlVerweis(const std::string& ziel, const std::string& text);

} // namespace zsf
