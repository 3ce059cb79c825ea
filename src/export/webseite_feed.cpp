/*
 * Keeps an Atom feed across exports by reading back its own earlier text. FeedText takes the old
 * entries from EintraegeLesen, puts the one from NeuerEintrag in front unless its id is there
 * already, and writes the whole feed anew. Reader and writer are a pair: the reader expects line
 * for line what the writer puts out, so a change to one needs the same change to the other, or
 * feeds written before count as none.
 */
#include "export/webseite_feed.h"

#include "auswertung/vergleich.h"
#include "auswertung/vergleich_text.h"
#include "export/html.h"
#include "storage/cp1252.h"
#include "storage/sprintf.h"
#include "storage/steuerzeichen.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <regex>
#include <string_view>
#include <vector>

namespace zsf {
namespace {

// Its two lines put the feed's id on the third, where EintraegeLesen looks for it.
constexpr const char* kKopf = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                              "<feed xmlns=\"http://www.w3.org/2005/Atom\" xml:lang=\"de\">\n";
constexpr const char* kEintragsverweis =
    "<link rel=\"alternate\" type=\"text/html\" href=\"index.html\" />";
constexpr const char* kKorrektur = "<category term=\"Korrektur\" label=\"Korrektur\" />";
// The references that XmlText writes; IstXmlText refuses an ampersand that starts none of them.
constexpr std::string_view kVerweise[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"};

// One entry, its title and content as the file holds them: XML text, escaped.
struct Eintrag {
    // Old entries are written back as they were read, so escaping them again at output would add a
    // layer with each export.
    std::string id, titel, zeit, inhalt;
    bool korrektur = false;
};

// A UTF-8 text as XML text, control characters as on the pages.
std::string XmlText(const std::string& utf8) {
    std::string xml;
    // Going byte by byte is enough, since in UTF-8 the bytes of a longer character are all 0x80 or
    // above and match none of the cases.
    for (const char c : Utf8SteuerzeichenErsetzen(utf8)) {
        switch (c) {
        case '&':
            xml += "&amp;";
            break;
        case '<':
            xml += "&lt;";
            break;
        case '>':
            xml += "&gt;";
            break;
        case '"':
            xml += "&quot;";
            break;
        case '\'':
            xml += "&#39;";
            break;
        default:
            xml += c;
        }
    }
    return xml;
}

// Also the beginning of each entry's id, by which the reader recognises entries of the same
// discipline and season.
std::string Feedkennung(const Feedangaben& a) {
    return "tag:zsfergebnisse,2026:" + a.kennung + Sprintf("/d%d", a.disznr);
}

// "20261201T000000Z" as RFC 3339.
std::string Zeit(const std::string& s) {
    // Any other length gives a fixed time, so that the feed still has a well-formed date and
    // substr stays within the text.
    if (s.size() != 16)
        return "1970-01-01T00:00:00Z";
    // Skips the "T" at 8 and the "Z" at 15: "20261201T183000Z" becomes "2026-12-01T18:30:00Z".
    return s.substr(0, 4) + "-" + s.substr(4, 2) + "-" + s.substr(6, 2) + "T" + s.substr(9, 2) +
           ":" + s.substr(11, 2) + ":" + s.substr(13, 2) + "Z";
}

// The value ends up in ids that later runs compare, so it must come out the same each time, which
// std::hash does not promise. The bytes are taken as unsigned, as a negative char would flip the
// upper bits too; the product wraps modulo 2^64, as the method intends.
std::uint64_t Streuwert(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull; // FNV-1a
    for (const unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The entry for the import that `v` compares, nothing when it brought the discipline neither new
// nor corrected results: its changes by class, as "Was ist neu?" lists them.
std::optional<Eintrag> NeuerEintrag(const Feedangaben& a, const Vergleich& v) {
    // A failed comparison adds no entry; FeedText then goes on with the old ones.
    if (!v.fehler.empty())
        return std::nullopt;
    bool neu = false, korrektur = false;
    std::string html;
    // Stands for no class yet, so the first heading closes no list.
    int klasse = -1;
    for (const auto& aenderung : v.aenderungen) {
        if (aenderung.disznr != a.disznr)
            continue;
        neu = neu || aenderung.art == Aenderungsart::NeuesErgebnis;
        // A removed result counts as a correction.
        korrektur = korrektur || aenderung.art == Aenderungsart::Korrektur ||
                    aenderung.art == Aenderungsart::EntferntesErgebnis;
        // A heading starts whenever the class differs from that of the change before: 3, 3, 5 give
        // two headings. The changes of a class must therefore stand together in `v`, or its
        // heading is repeated.
        if (aenderung.mklnr != klasse) {
            html += std::string(klasse == -1 ? "" : "</ul>") + "<h2>" +
                    XmlText(KlassenUeberschrift(v, a.disznr, aenderung.mklnr)) + "</h2><ul>";
            klasse = aenderung.mklnr;
        }
        html += "<li>" + XmlText(AenderungZeile(aenderung)) + "</li>";
    }
    // Changes of other kinds are listed beside results but make no entry by themselves.
    if (!neu && !korrektur)
        return std::nullopt;
    html += "</ul>";
    const std::string was = neu && korrektur ? "Neue Ergebnisse und Korrekturen"
                            : neu            ? "Neue Ergebnisse"
                                             : "Korrekturen";
    // The id comes from the data date and the content, so exporting the same import again gives
    // the same id and FeedText adds nothing. The hash is padded to the sixteen digits that kId
    // demands. The content is markup carried as text and is escaped once more as a whole: "<li>"
    // becomes "&lt;li&gt;", an ampersand in a name "&amp;amp;".
    return Eintrag{
        .id = Feedkennung(a) + Sprintf("/%016llx", static_cast<unsigned long long>(
                                                       Streuwert(v.datenstand_neu + '\n' + html))),
        .titel = XmlText(was + ", Datenstand " + Utf8(v.datenstand_neu)),
        .zeit = Zeit(a.zeitstempel),
        .inhalt = XmlText(html),
        .korrektur = korrektur,
    };
}

bool GueltigesUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The first byte gives the length. 0x80 to 0xBF only continue a character, 0xC0 and 0xC1
        // could only begin overlong forms, and from 0xF5 on the character would lie beyond
        // U+10FFFF.
        const std::size_t laenge = c < 0x80                ? 1
                                   : c >= 0xC2 && c < 0xE0 ? 2
                                   : c >= 0xE0 && c < 0xF0 ? 3
                                   : c >= 0xF0 && c < 0xF5 ? 4
                                                           : 0;
        if (laenge == 0 || i + laenge > text.size())
            return false;
        // Keeps the payload bits of the first byte; each further byte adds six. For E2 82 AC that
        // is 0x2, then 0x82, then 0x20AC, the euro sign.
        std::uint32_t punkt = laenge == 1 ? c : c & (0x7F >> laenge);
        for (std::size_t k = 1; k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + k]);
            if ((f & 0xC0) != 0x80)
                return false;
            punkt = punkt << 6 | (f & 0x3F);
        }
        // Overlong forms, surrogates, the two that XML does not allow and beyond U+10FFFF.
        if ((laenge == 3 &&
             (punkt < 0x800 || (punkt >= 0xD800 && punkt < 0xE000) || punkt >= 0xFFFE)) ||
            (laenge == 4 && (punkt < 0x10000 || punkt > 0x10FFFF)))
            return false;
        i += laenge;
    }
    return true;
}

// XML text as this program escapes it: no markup, references of its five kinds only, no control
// characters.
bool IstXmlText(const std::string& text) {
    // The loop below looks at single bytes and leaves those above 0x7F alone, so the encoding has
    // to be checked first.
    if (!GueltigesUtf8(text))
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F || c == '<' || c == '>')
            return false;
        if (c == '&' &&
            !std::any_of(std::begin(kVerweise), std::end(kVerweise), [&](std::string_view v) {
                return std::string_view(text).substr(i).starts_with(v);
            }))
            return false;
    }
    return true;
}

// The value of a line "<name>value</name>", when the line is one.
std::optional<std::string> Wert(const std::string& zeile, const std::string& anfang,
                                const std::string& ende) {
    // The length is compared first, so that the two tags cannot overlap and the subtraction below
    // cannot wrap.
    if (zeile.size() < anfang.size() + ende.size() || !zeile.starts_with(anfang) ||
        !zeile.ends_with(ende))
        return std::nullopt;
    auto wert = zeile.substr(anfang.size(), zeile.size() - anfang.size() - ende.size());
    if (!IstXmlText(wert))
        return std::nullopt;
    return wert;
}

// The entries of a feed that FeedText wrote for `a`; nothing for any other text.
std::optional<std::vector<Eintrag>> EintraegeLesen(const Feedangaben& a, const std::string& text) {
    // The required line break at the end also makes the loop below stop: find always meets one,
    // while npos + 1 would start again at 0.
    if (!text.starts_with(kKopf) || !text.ends_with("\n</feed>\n"))
        return std::nullopt;
    std::vector<std::string> zeilen;
    for (std::size_t anfang = 0, ende; anfang < text.size(); anfang = ende + 1) {
        ende = text.find('\n', anfang);
        zeilen.push_back(text.substr(anfang, ende - anfang));
    }
    const auto kennung = Feedkennung(a);
    if (zeilen.size() < 3 || zeilen[2] != "<id>" + kennung + "</id>")
        return std::nullopt;
    // Stricter than Feedkennung: unless the league and season part is sixteen lower-case hex
    // digits and the discipline has one to three digits, a feed with entries counts as none.
    static const std::regex kId(R"(tag:zsfergebnisse,2026:[0-9a-f]{16}/d[0-9]{1,3}/[0-9a-f]{16})");
    static const std::regex kZeit(R"([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z)");
    std::vector<Eintrag> eintraege;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i] != "<entry>")
            continue;
        // The shortest entry has seven lines, from "<entry>" to "</entry>". With the category it
        // has eight, so the lines after it are checked against the end again.
        if (i + 7 > zeilen.size())
            return std::nullopt;
        Eintrag e;
        const auto id = Wert(zeilen[i + 1], "<id>", "</id>");
        const auto titel = Wert(zeilen[i + 2], "<title>", "</title>");
        const auto zeit = Wert(zeilen[i + 3], "<updated>", "</updated>");
        // One entry that does not fit rejects the whole feed; it is not merely left out.
        if (!id || !id->starts_with(kennung + "/") || !std::regex_match(*id, kId) || !titel ||
            !zeit || !std::regex_match(*zeit, kZeit) || zeilen[i + 4] != kEintragsverweis)
            return std::nullopt;
        std::size_t weiter = i + 5;
        e.korrektur = zeilen[weiter] == kKorrektur;
        if (e.korrektur)
            ++weiter;
        const auto inhalt = weiter < zeilen.size()
                                ? Wert(zeilen[weiter], "<content type=\"html\">", "</content>")
                                : std::nullopt;
        if (!inhalt || weiter + 1 >= zeilen.size() || zeilen[weiter + 1] != "</entry>")
            return std::nullopt;
        e.id = *id;
        e.titel = *titel;
        e.zeit = *zeit;
        e.inhalt = *inhalt;
        const bool doppelt = std::any_of(eintraege.begin(), eintraege.end(),
                                         [&](const Eintrag& x) { return x.id == e.id; });
        // Of entries with the same id the first stays. Those beyond the limit are still checked
        // but not kept.
        if (!doppelt && eintraege.size() < kFeedeintraege)
            eintraege.push_back(std::move(e));
        // Now at "</entry>"; the loop's own step goes on to the next line.
        i = weiter + 1;
    }
    return eintraege;
}

} // namespace

std::string FeedText(const Feedangaben& a, const Vergleich& v,
                     const std::optional<std::string>& bisher) {
    std::vector<Eintrag> eintraege;
    // An earlier feed that cannot be read is treated like none, and the feed starts anew.
    if (bisher)
        eintraege = EintraegeLesen(a, *bisher).value_or(std::vector<Eintrag>{});
    if (auto neu = NeuerEintrag(a, v)) {
        const bool schonDa = std::any_of(eintraege.begin(), eintraege.end(),
                                         [&](const Eintrag& e) { return e.id == neu->id; });
        if (!schonDa) {
            // The newest entry goes to the front, so the cut below drops the oldest.
            eintraege.insert(eintraege.begin(), std::move(*neu));
            if (eintraege.size() > kFeedeintraege)
                eintraege.resize(kFeedeintraege);
        }
    }
    // The feed's date is that of its newest entry, so an export without new results leaves it as
    // it was; the data date serves only while there are no entries. The line breaks up to the id
    // and within the entries are part of what EintraegeLesen checks.
    std::string feed = std::string(kKopf) + "<id>" + Feedkennung(a) + "</id>\n<title>" +
                       HtmlText(a.disziplin + ": Was ist neu?") + "</title>\n<subtitle>" +
                       HtmlText(a.kopfzeile) + "</subtitle>\n<updated>" +
                       (eintraege.empty() ? Zeit(a.zeitstempel) : eintraege.front().zeit) +
                       "</updated>\n<author><name>" +
                       HtmlText(a.autor.empty() ? std::string("Wettkampfleitung") : a.autor) +
                       "</name></author>\n<link rel=\"self\" type=\"application/atom+xml\" "
                       "href=\"" +
                       kFeeddatei +
                       "\" />\n<link rel=\"alternate\" type=\"text/html\" href=\"index.html\" />\n"
                       "<generator>Zsfergebnisse</generator>\n";
    for (const auto& e : eintraege)
        feed += "<entry>\n<id>" + e.id + "</id>\n<title>" + e.titel + "</title>\n<updated>" +
                e.zeit + "</updated>\n" + kEintragsverweis + "\n" +
                (e.korrektur ? std::string(kKorrektur) + "\n" : std::string()) +
                "<content type=\"html\">" + e.inhalt + "</content>\n</entry>\n";
    return feed + "</feed>\n";
}

std::string FeedKopfverweis() {
    return std::string("<link rel=\"alternate\" type=\"application/atom+xml\" title=\"Was ist "
                       "neu?\" href=\"") +
           kFeeddatei + "\" />\n";
}

std::string FeedVerweis() {
    return std::string("<p><a href=\"") + kFeeddatei +
           "\" type=\"application/atom+xml\">Feed abonnieren</a></p>\n";
}

} // namespace zsf
