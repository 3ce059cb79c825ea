/*
 * Produces the parts of the site's search as strings: the form, the list page, the index and the
 * script. Names go through `Suchform` here and typed text through a table made from it in the
 * browser, so both sides compare the same spelling. The element ids, `data-s` and the positions in
 * an index entry are shared with the script, so the two sides must change together.
 */
#include "export/webseite_suche.h"

#include "auswertung/suchform.h"
#include "storage/cp1252.h"
#include "storage/steuerzeichen.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace zsf {
namespace {

// A text of the data as a JavaScript string literal in UTF-8, control characters as on the pages.
std::string JsText(const std::string& cp1252) {
    std::string js = "\"";
    for (const char zeichen : Utf8SteuerzeichenErsetzen(Utf8(cp1252))) {
        // Escaping byte by byte works on UTF-8, as the bytes of a longer character are all 0x80 or
        // above and never equal a quote or backslash.
        if (zeichen == '"' || zeichen == '\\')
            js += '\\';
        js += zeichen;
    }
    return js + "\"";
}

std::string Artname(Sucheintrag::Art art) {
    switch (art) {
    case Sucheintrag::Schuetze:
        return Cp1252("Schütze");
    case Sucheintrag::Mannschaft:
        return "Mannschaft";
    case Sucheintrag::Verein:
        return "Verein";
    case Sucheintrag::Klasse:
        break;
    }
    return "Klasse";
}

// The section of the list an entry stands in: the first letter of its search form, else "#".
char Anfang(const std::string& suchform) {
    const char c = suchform.empty() ? '#' : suchform.front();
    return c >= 'a' && c <= 'z' ? c : '#';
}

std::string Abschnittsanker(char anfang) {
    return anfang == '#' ? std::string("abc-andere") : std::string("abc-") + anfang;
}

// The table of `Suchform` for the letters beyond ASCII, as a JavaScript object from the letter
// to its search form; A to Z the script folds itself.
std::string Faltungstabelle() {
    std::string js = "var zsfFaltung={";
    for (int c = 0x80; c <= 0xFF; ++c) {
        const std::string zeichen(1, static_cast<char>(c));
        const auto form = Suchform(zeichen);
        // Letters that fold to themselves are left out, as the script keeps a character it does
        // not find in the table.
        if (form != zeichen)
            js += JsText(zeichen) + ":" + JsText(form) + ",";
    }
    // The comma after the last entry becomes the closing brace, which relies on the table having
    // at least one entry.
    js.back() = '}';
    return js + ";\n";
}

// The delimiter `js` is needed because the script contains a bracket followed by a quote, which
// would end a plain raw string. Each typed word must occur somewhere in the search form, in
// whatever order: "an ber" finds "bernd hans". Without the index `zeigen` starts loading it and
// returns; `onload` then calls it again. In `gehen` the field counts as index -1, so arrow down
// leads to link 0.
constexpr const char* kVerhalten = R"js(function zsfFalten(t){var f="";for(var c of t){
var k=c>="A"&&c<="Z"?c.toLowerCase():zsfFaltung[c];f+=k===undefined?c:k}return f}
(function(){
var feld=document.getElementById("suchfeld");if(!feld)return;
var form=feld.form,zahl=document.getElementById("suchzahl"),
liste=document.getElementById("suchtreffer"),alle=document.getElementById("alle"),
wurzel=form.getAttribute("action").replace(/suche\.html$/,""),
arten=["Sch\u00fctze","Mannschaft","Verein","Klasse"],hoechstens=10;
function worte(){return zsfFalten(feld.value).split(/\s+/).filter(Boolean)}
function passt(s,w){return w.every(function(x){return s.indexOf(x)>=0})}
function zaehlen(n,w){zahl.textContent=!w.length?"":n?n+" Treffer":"Keine Treffer"}
function ziel(e){return wurzel+(e[0]===0?"schuetzen/":"")+e[3]+".html"}
function zu(){liste.hidden=true}
var geladen=false;
function laden(){if(geladen)return;geladen=true;var s=document.createElement("script");
s.src=wurzel+"suche-index.js";s.onload=zeigen;document.head.append(s)}
function zeigen(){
var w=worte(),n=0;
if(alle){
alle.querySelectorAll("li").forEach(function(li){li.hidden=!passt(li.dataset.s,w);if(!li.hidden)n++});
alle.querySelectorAll("section").forEach(function(s){s.hidden=!s.querySelector("li:not([hidden])")});
return zaehlen(n,w)}
if(w.length&&!window.zsfSuche){laden();return}
var treffer=w.length?zsfSuche.e.filter(function(e){return passt(e[2],w)}):[];
liste.textContent="";
treffer.slice(0,hoechstens).forEach(function(e){
var li=document.createElement("li"),a=document.createElement("a"),s=document.createElement("span");
a.href=ziel(e);a.textContent=e[1];s.textContent=arten[e[0]]+" \u00b7 "+zsfSuche.z[e[4]];
li.append(a," ",s);liste.append(li)});
if(treffer.length>hoechstens){var li=document.createElement("li"),a=document.createElement("a");
a.href=wurzel+"suche.html?q="+encodeURIComponent(feld.value);
a.textContent="Alle "+treffer.length+" Treffer";li.append(a);liste.append(li)}
liste.hidden=!treffer.length;zaehlen(treffer.length,w)}
function gehen(schritt){var a=Array.from(liste.querySelectorAll("a")),
i=a.indexOf(document.activeElement)+schritt;if(i<0)feld.focus();else if(i<a.length)a[i].focus()}
form.addEventListener("keydown",function(e){
if(e.key==="ArrowDown"||e.key==="ArrowUp"){
if(!liste.hidden){e.preventDefault();gehen(e.key==="ArrowDown"?1:-1)}}
else if(e.key==="Escape"){zu();feld.focus()}});
form.addEventListener("focusout",function(e){if(!alle&&!form.contains(e.relatedTarget))zu()});
feld.addEventListener("focus",function(){if(!alle){laden();if(liste.firstChild)liste.hidden=false}});
feld.addEventListener("input",zeigen);
if(alle){var q=new URLSearchParams(location.search).get("q");if(q)feld.value=q}
if(feld.value)zeigen()})();
)js";

} // namespace

// The script gets the way to the site's folder by cutting `suche.html` off `action`:
// "../suche.html" gives "../". The list page reads the term from `q`.
std::string Suchfeld(const std::string& wurzel) {
    return "<form class=\"suche\" role=\"search\" action=\"" + wurzel + kSuchseite +
           "\"><label for=\"suchfeld\">Suchen</label><input type=\"search\" id=\"suchfeld\" "
           "name=\"q\" autocomplete=\"off\" /><p id=\"suchzahl\" aria-live=\"polite\"></p>"
           "<ul id=\"suchtreffer\" hidden=\"hidden\"></ul></form>\n";
}

std::string Suchseite(const Seitenrahmen& rahmen, const std::vector<Sucheintrag>& eintraege) {
    std::vector<std::pair<std::string, const Sucheintrag*>> geordnet;
    for (const auto& e : eintraege)
        geordnet.emplace_back(Suchform(e.name), &e);
    // False sorts before true, so the entries under "#" come last although digits precede letters:
    // "berg" stands before "1860". Full ties keep the order of the input.
    std::stable_sort(geordnet.begin(), geordnet.end(), [](const auto& a, const auto& b) {
        const auto anfang = [](const auto& x) { return Anfang(x.first) == '#'; };
        return std::tuple(anfang(a), a.first, a.second->zusatz) <
               std::tuple(anfang(b), b.first, b.second->zusatz);
    });
    std::string abc, abschnitte;
    char offen = 0;
    for (const auto& [form, e] : geordnet) {
        // This needs the sorted order: a letter that came up again later would give two sections
        // with one id. `Anfang` never returns 0, so the first entry opens a section.
        if (const char anfang = Anfang(form); anfang != offen) {
            const auto anker = Abschnittsanker(anfang);
            const std::string buchstabe(1, anfang == '#' ? '#' : static_cast<char>(anfang - 32));
            abc += "<li><a href=\"#" + anker + "\">" + buchstabe + "</a></li>";
            abschnitte += std::string(offen ? "</ul></section>\n" : "") + "<section id=\"" + anker +
                          "\"><h2>" + buchstabe + "</h2>\n<ul>\n";
            offen = anfang;
        }
        abschnitte += "<li data-s=\"" + HtmlText(form) + "\"><a href=\"" + e->ziel + "\">" +
                      HtmlText(e->name) + "</a> " + HtmlText(Artname(e->art)) + Utf8(" \xB7 ") +
                      HtmlText(e->zusatz) + "</li>\n";
    }
    if (offen)
        abschnitte += "</ul></section>\n";
    const std::string inhalt =
        eintraege.empty() ? "<p>Keine Treffer</p>\n"
                          : "<nav class=\"abc\" aria-label=\"Anfangsbuchstaben\"><ul>" + abc +
                                "</ul></nav>\n" + "<div id=\"alle\">\n" + abschnitte + "</div>\n";
    return HtmlSeite(rahmen, inhalt);
}

std::string Suchindex(const std::vector<Sucheintrag>& eintraege) {
    std::map<std::string, std::size_t> woerter;
    std::string liste, zeilen;
    for (const auto& e : eintraege) {
        // `woerter.size()` is read before the insertion, so a new word gets its position in
        // `liste` and a known one keeps its number: A, B, A gives 0, 1, 0.
        const auto [wort, neu] = woerter.emplace(e.zusatz, woerter.size());
        if (neu)
            liste += (liste.empty() ? "" : ",") + JsText(e.zusatz);
        // The cut goes by length, so every `ziel` must end in these five characters; the script
        // appends them again.
        std::string ziel = e.ziel.substr(0, e.ziel.size() - 5); // without ".html"
        // "schuetzen/12-345" becomes "12-345", and the script puts the folder back for kind 0.
        // Without a slash `npos + 1` is 0 and nothing is erased.
        if (e.art == Sucheintrag::Schuetze)
            ziel.erase(0, ziel.find('/') + 1);
        // The script reads these by position, `e[0]` to `e[4]`, and picks the word for the kind by
        // the number of `Art`.
        zeilen += std::string(zeilen.empty() ? "" : ",\n") + "[" + std::to_string(e.art) + "," +
                  JsText(e.name) + "," + JsText(Suchform(e.name)) + "," + JsText(ziel) + "," +
                  std::to_string(wort->second) + "]";
    }
    return "var zsfSuche={z:[" + liste + "],e:[\n" + zeilen + "]};\n";
}

// "use strict" counts only ahead of other statements, and the table must precede the behaviour,
// which searches at once when the field already holds text. The string is built once, on the first
// call.
const std::string& Suchskript() {
    static const std::string skript = "\"use strict\";\n" + Faltungstabelle() + kVerhalten;
    return skript;
}

} // namespace zsf
