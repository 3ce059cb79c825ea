/*
 * Puts the site's style sheet together from fixed rules, the column and chart rules of other
 * modules, and two sets of colours. On screen the rules take their colours from variables, apart
 * from the shadow of the search hits, so switching between light and dark only redefines variables
 * and repeats no rule. Webseitenstil joins the pieces on its first call and keeps the text. The
 * order of the pieces matters, because between selectors of equal weight CSS lets the later one
 * win.
 */
#include "export/webseitenstil.h"

#include "export/html.h"
#include "export/webseite_diagramme.h"

namespace zsf {
namespace {

// Colours as variables: text on its background at least 4.5:1 in both schemes.
constexpr const char* kHell =
    "--grund:#f4f6f9;--flaeche:#fff;--text:#1a1f26;--leise:#4e5865;--linie:#cfd6df;"
    "--akzent:#0a58a8;--kopf:#0b3a66;--kopftext:#fff;--kopfleise:#d5e3f2;--kopfwahl:#fff;"
    "--kopfwahltext:#0b3a66;--th:#e4eaf1;--zebra:#f1f4f8;";
// Defines the same names as kHell. A name missing here raises no error: the light value from the
// first :root stays in force, and may end up as dark text on a dark ground. Colours change in
// pairs, as --kopfwahl and --kopfwahltext show: white with dark blue in the light scheme, light
// blue with near-black here. --text and --leise appear on --grund, --flaeche and --zebra alike, so
// a new value has to be readable on each of them. The closing semicolon is needed, because the
// chart colours are appended directly behind it.
constexpr const char* kDunkel =
    "--grund:#0e1217;--flaeche:#161b22;--text:#e6ebf1;--leise:#a3adb9;--linie:#323a45;"
    "--akzent:#7ab8ff;--kopf:#0c243d;--kopftext:#eef3f8;--kopfleise:#b4c6da;--kopfwahl:#7ab8ff;"
    "--kopfwahltext:#0e1217;--th:#1f2732;--zebra:#1b2129;";

// The pieces join into one string without line breaks, so a missing brace or semicolon spoils the
// rule after it. The two width ranges meet without overlap: at 16px per em, 767px gets the phone
// rules and 768px the wide ones. Print comes last, so that its .n{display:table-cell} beats the
// display:none of narrow screens on a narrow sheet. Borders are separate because collapsed ones
// would not move with a sticky header. [hidden] needs !important, since a display rule would
// otherwise show the element again. min(100%,26rem) keeps a card inside a 20rem screen, while a
// 60rem row takes two.
constexpr const char* kRegeln =
    ":root{color-scheme:light dark}"
    "*,::before,::after{box-sizing:border-box}"
    "body{margin:0;background:var(--grund);color:var(--text);"
    "font-family:system-ui,-apple-system,\"Segoe UI\",Roboto,\"Noto Sans\",\"Liberation Sans\","
    "Arial,sans-serif;font-size:1rem;line-height:1.5;overflow-wrap:anywhere;"
    "-webkit-text-size-adjust:100%;text-size-adjust:100%}"
    "a{color:var(--akzent)}a:hover{text-decoration-thickness:2px}"
    "a:focus-visible,.tabelle:focus-visible{outline:3px solid var(--akzent);outline-offset:2px}"
    // The site header: district and season, data date, the discipline switcher.
    ".kopf{background:var(--kopf);color:var(--kopftext);padding:.75rem 1rem .5rem}"
    ".kopf p{margin:0 auto;max-width:70rem}"
    ".kopf .saison{font-size:1.125rem;font-weight:700;line-height:1.3}"
    ".kopf .leiter,.kopf .stand{font-size:.875rem;color:var(--kopfleise)}"
    ".disziplinen{max-width:70rem;margin:.5rem auto 0}"
    ".disziplinen ul{list-style:none;margin:0;padding:0;display:flex;flex-wrap:wrap;gap:.375rem}"
    ".disziplinen a{display:inline-block;padding:.375rem .75rem;border-radius:999px;"
    "color:var(--kopftext);border:1px solid var(--kopfleise);text-decoration:none;"
    "font-size:.9375rem;line-height:1.4}"
    ".disziplinen a[aria-current]{background:var(--kopfwahl);color:var(--kopfwahltext);"
    "border-color:var(--kopfwahl);font-weight:700}"
    // The breadcrumb.
    ".pfad{max-width:72rem;margin:0 auto;padding:.625rem 1rem 0;font-size:.875rem}"
    ".pfad ol{list-style:none;margin:0;padding:0;display:flex;flex-wrap:wrap}"
    ".pfad li{color:var(--leise)}"
    ".pfad li+li::before{content:\"\\203A\";padding:0 .5rem;color:var(--leise)}"
    "main{max-width:72rem;margin:0 auto;padding:0 1rem 1rem}"
    "h1{font-size:1.5rem;line-height:1.25;margin:.75rem 0 1rem}"
    "h2{font-size:1.1875rem;line-height:1.3;margin:1.5rem 0 .5rem}"
    "main p{margin:.5rem 0}"
    // Lists of links as tiles that a thumb hits.
    "main ul{list-style:none;margin:0 0 1rem;padding:0;display:grid;gap:.5rem;"
    "grid-template-columns:repeat(auto-fill,minmax(10rem,1fr))}"
    "main li{background:var(--flaeche);border:1px solid var(--linie);border-radius:.5rem;"
    "padding:.5rem .75rem;min-height:2.75rem;color:var(--leise);font-size:.875rem}"
    "main li a{font-size:1rem;font-weight:600}"
    "pre{background:var(--flaeche);border:1px solid var(--linie);border-radius:.5rem;"
    "padding:.75rem;white-space:pre-wrap;font-size:.875rem}"
    // Tables: wide ones scroll in their box; those whose key columns fit a phone do not, so
    // that their header sticks to the top of the screen.
    ".tabelle{overflow-x:auto;margin:0 0 1.5rem;background:var(--flaeche);width:fit-content;"
    "max-width:100%;"
    "border:1px solid var(--linie);border-radius:.5rem}"
    ".tabelle.passend{overflow:visible}"
    "table{border-collapse:separate;border-spacing:0;font-size:.875rem;"
    "font-variant-numeric:tabular-nums;width:100%}"
    ".tabelle:not(.passend) table{overflow-wrap:normal;white-space:nowrap}"
    "th,td{padding:.375rem .5rem;text-align:left;vertical-align:top;"
    "border-bottom:1px solid var(--linie)}"
    "tbody tr:last-child td{border-bottom:0}"
    "th,thead td{background:var(--th);font-size:.8125rem;font-weight:700;overflow-wrap:normal}"
    ".passend thead :is(th,td){position:sticky;top:0;z-index:1}"
    "thead tr>:first-child{border-top-left-radius:.5rem}"
    "thead tr>:last-child{border-top-right-radius:.5rem}"
    "tbody tr:nth-child(even){background:var(--zebra)}"
    "tr.fett{font-weight:700}"
    ".z{text-align:center}.r{text-align:right}"
    "td.zahl{white-space:nowrap}td{hyphens:auto}"
    "@media (max-width:47.99em){.n{display:none}.tabelle.passend{width:auto}th,td{padding:.375rem "
    ".25rem}"
    "th:first-child,td:first-child{padding-left:.5rem}th:last-child,td:last-child{"
    "padding-right:.5rem}table{font-size:.8125rem}th,thead td{font-size:.75rem}"
    ".kopf .leiter{font-size:.8125rem}}"
    // Wider screens show every column: a table wider than the screen scrolls in a box no higher
    // than the screen, whose header sticks to the box.
    "@media (min-width:48em){h1{font-size:1.75rem}.tabelle.passend{overflow:auto;"
    "max-height:calc(100vh - 2rem)}.passend td:not(.zahl){min-width:11rem}}"
    // The search field in the header, its hits in a box over the page; the list's letters.
    "[hidden]{display:none!important}"
    ".suche{position:relative;max-width:70rem;margin:.5rem auto 0}"
    ".suche label{display:block;font-size:.875rem;color:var(--kopfleise)}"
    ".suche input{width:100%;max-width:24rem;font:inherit;padding:.375rem .75rem;"
    "border-radius:.5rem;border:1px solid var(--kopfleise);background:var(--flaeche);"
    "color:var(--text)}"
    "#suchzahl{margin:.25rem 0 0;font-size:.875rem;color:var(--kopfleise)}"
    "#suchzahl:empty{margin:0}"
    "#suchtreffer{position:absolute;z-index:3;left:0;right:0;max-width:24rem;list-style:none;"
    "margin:.25rem 0 0;padding:.25rem 0;background:var(--flaeche);color:var(--leise);"
    "border:1px solid var(--linie);border-radius:.5rem;box-shadow:0 4px 12px rgba(0,0,0,.3);"
    "font-size:.875rem}"
    "#suchtreffer li{padding:.375rem .75rem}#suchtreffer a{font-size:1rem;font-weight:600}"
    "main .abc ul{display:flex;flex-wrap:wrap;gap:.25rem}"
    "main .abc li{min-height:0;padding:.25rem .625rem}"
    "footer{max-width:72rem;margin:0 auto;padding:1rem;color:var(--leise);font-size:.875rem;"
    "border-top:1px solid var(--linie)}"
    "footer p{margin:0}"
    // Charts are laid out for a phone and keep their size; the values open below them.
    ".diagramm{margin:0 0 1.5rem;background:var(--flaeche);border:1px solid var(--linie);"
    "border-radius:.5rem;padding:.5rem;width:fit-content;max-width:100%}"
    ".diagramm svg{display:block;max-width:100%;height:auto}"
    ".diagramme{display:flex;flex-wrap:wrap;column-gap:1.5rem;align-items:flex-start}"
    ".diagramm summary{font-size:.875rem;color:var(--akzent);cursor:pointer;padding:.25rem 0}"
    ".diagramm .tabelle{margin:.5rem 0 0;max-width:21.25rem}"
    // What a page offers to copy into another site.
    ".einbetten{margin:0 0 1.5rem}.einbetten summary{cursor:pointer;color:var(--akzent)}"
    ".einbetten textarea{display:block;width:100%;font:inherit;font-size:.8125rem;"
    "padding:.375rem .5rem;border-radius:.5rem;border:1px solid var(--linie);"
    "background:var(--flaeche);color:var(--text);resize:vertical}"
    // The overview: a card per class, side by side where the screen has room.
    ".kacheln{display:grid;gap:1rem;margin:0 0 1.5rem;"
    "grid-template-columns:repeat(auto-fill,minmax(min(100%,26rem),1fr))}"
    ".kachel,.neuigkeiten{background:var(--flaeche);border:1px solid var(--linie);"
    "border-radius:.5rem;padding:.75rem;min-width:0}"
    ".neuigkeiten{margin:1rem 0 1.5rem}.neuigkeiten h2{margin-top:0}"
    ".kachel h3{font-size:1.0625rem;line-height:1.3;margin:0 0 .5rem}"
    ".kachel h4{font-size:.875rem;line-height:1.3;margin:.75rem 0 .375rem;color:var(--leise)}"
    // Their tables fit the card: on a phone results wrap between the two teams' rings.
    ".kachel .tabelle{margin:0;width:100%}.kachel .passend td{min-width:0}"
    "@media (max-width:47.99em){.kachel table{font-size:.75rem}"
    ".kachel .ergebnisse td:nth-child(3){white-space:normal;overflow-wrap:normal;"
    "min-width:4.75em}}"
    "main .kachel ul,main .neuigkeiten ul{display:block;margin:.25rem 0}"
    "main .kachel li,main .neuigkeiten li{background:none;border:0;border-radius:0;"
    "padding:.125rem 0;min-height:0;color:var(--text)}"
    ".verweise{color:var(--leise);font-size:.875rem}"
    "@media print{nav,.suche{display:none}body{background:#fff;color:#000;font-size:10pt}"
    ".kopf{background:none;color:#000;padding:0}.kopf .leiter,.kopf .stand{color:#000}"
    "main,footer{max-width:none;padding:0}.tabelle{overflow:visible;border:0}"
    "th,thead td{position:static;background:none;border-bottom:1px solid #000}"
    "tbody tr:nth-child(even){background:none}.n{display:table-cell}"
    "main li{border:0;padding:0;min-height:0}a{color:#000}"
    ".kachel,.neuigkeiten{border:0;padding:0;break-inside:avoid}}";

} // namespace

// Builds the text once, on the first call; C++ makes threads that arrive meanwhile wait until it
// is complete. The reference stays valid until the program ends, so callers may keep it without a
// copy. Since nothing is passed in, a setting that differs between exports of one run cannot reach
// the style sheet this way.
const std::string& Webseitenstil() {
    // The variables may follow the rules that use them, because the browser looks them up only
    // when it applies a rule. The three :root blocks have equal weight and so depend on their
    // order: light first, dark over it where the reader's system asks for dark, and light once
    // more for print. Without the last block, or with it ahead of the dark one, a reader with a
    // dark screen could print --text as #e6ebf1, almost white on white paper. The argument of
    // DiagrammfarbenCss has to match the colour set beside it, false with kHell and true with
    // kDunkel.
    static const std::string stil = std::string(kRegeln) + SpaltenCss() + DiagrammCss() + ":root{" +
                                    kHell + DiagrammfarbenCss(false) +
                                    "}@media (prefers-color-scheme:dark){:root{" + kDunkel +
                                    DiagrammfarbenCss(true) + "}}@media print{:root{" + kHell +
                                    DiagrammfarbenCss(false) + "}}\n";
    return stil;
}

} // namespace zsf
