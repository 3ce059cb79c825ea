#pragma once

#include "views/steuerelemente.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zsf {

// A text of the data (Windows-1252) as HTML text in UTF-8: "&", "<", ">", '"' and "'" as
// references that an XML parser reads too, and every control character (C0, DEL and the five
// bytes Windows-1252 leaves unassigned) as "¤", so that a name never breaks the page.
std::string HtmlText(std::string_view cp1252);

// Where the cell of a row in column `spalte` leads, relative to the page; empty for nowhere.
using Zellverweis = std::function<std::string(const ListItem& zeile, std::size_t spalte)>;

// A list as a table: a header row with the captions of its shown columns, then a row per item
// with those cells as the list holds them, aligned as their columns; bold items stay bold. With
// `hauptspalten` (captions without their padding) the other columns carry class "n", which
// narrow screens hide, and the table fits a phone; without, it scrolls sideways in its box.
// With `verweis` a cell that leads somewhere holds its text as a link.
std::string HtmlTabelle(const ListView& liste, const std::vector<std::string_view>& hauptspalten,
                        const Zellverweis& verweis = {});

// The style sheet's rules for the layout of the tables' columns that HtmlTabelle names.
std::string SpaltenCss();

// What frames every page. Texts are Windows-1252; links are relative and plain ASCII.
struct Seitenrahmen {
    std::string titel;
    std::string kopfzeile;   // the window's caption for the discipline: district and season
    std::string leiterzeile; // the competition director line
    std::string datenstand;  // "Datenstand vom ..."
    std::string wurzel;      // the way from the page to the site's folder: "" or "../"
    // The discipline switcher: each discipline's index from the site's folder, and its name; the
    // page's own discipline marked by its index, none when empty.
    std::vector<std::pair<std::string, std::string>> disziplinen;
    std::string disziplin;
    // The breadcrumb: the pages above this one from the start page on, as link from this page
    // and text; empty on the start page itself.
    std::vector<std::pair<std::string, std::string>> pfad;
    std::string kopfverweise; // further links of the head (HTML), such as a feed's
};

// The head of a page (UTF-8) up to its closing tag: language, character set, viewport, the
// description for search engines, no icon, the title and the style sheet `wurzel` away.
std::string HtmlKopf(const std::string& titel, const std::string& beschreibung,
                     const std::string& wurzel);

// A whole page around `inhalt` (HTML, UTF-8): the site header with district, season and data
// date, the discipline switcher and the search field, the breadcrumb, the title and the data date
// at the end; the style sheet and the search's scripts of the site's folder linked, no outside
// resource, markup that an XML parser reads as well.
std::string HtmlSeite(const Seitenrahmen& rahmen, const std::string& inhalt);

// A link with its text (Windows-1252).
std::string HtmlVerweis(const std::string& ziel, const std::string& text);

// A cell's or caption's text without the blanks the views pad it with.
std::string_view OhneRand(std::string_view text);

} // namespace zsf
