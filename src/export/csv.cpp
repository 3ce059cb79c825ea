/*
 * Builds one CSV string from list views, which Block appends one after another behind a single
 * byte order mark. A data cell is first offered to CsvZahl and goes through CsvText only if that
 * finds no number; captions go straight to CsvText. The functions keep no state between calls.
 */
#include "export/csv.h"

#include "storage/cp1252.h"
#include "storage/steuerzeichen.h"
#include "views/gezeigte_listen.h"

namespace zsf {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kZeilenende = "\r\n";

bool Ziffer(char c) {
    return c >= '0' && c <= '9';
}

// Appends the digits at `pos` and moves past them; false when there are none.
bool Ziffern(std::string_view text, std::size_t& pos, std::string& ziel) {
    const std::size_t anfang = pos;
    while (pos < text.size() && Ziffer(text[pos]))
        ++pos;
    ziel += text.substr(anfang, pos - anfang);
    return pos > anfang;
}

// Whether a spreadsheet would take the text for a formula: a sign that begins one, also after
// the blanks and line ends it skips, or a carriage return first.
bool WieFormel(std::string_view text) {
    // The carriage return is tested separately because this search skips it: "\rabc" counts as a
    // formula although its first other character is harmless.
    const auto anfang = text.find_first_not_of(" \r\n");
    return text.starts_with('\r') ||
           (anfang != std::string_view::npos &&
            std::string_view("=+-@").find(text[anfang]) != std::string_view::npos);
}

void Zelle(std::string& csv, const std::string& zelle) {
    // The number test has to come first: "-5" passes as a number here, while CsvText would put an
    // apostrophe before its minus sign.
    if (const auto zahl = CsvZahl(zelle))
        csv += *zahl;
    else
        csv += CsvText(zelle);
}

void Block(std::string& csv, const ListView& liste) {
    const auto spalten = GezeigteSpalten(liste);
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        if (i > 0)
            csv += ';';
        csv += CsvText(liste.Columns[spalten[i]].Caption);
    }
    csv += kZeilenende;
    for (const auto& zeile : liste.Items) {
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            if (i > 0)
                csv += ';';
            Zelle(csv, Zelltext(zeile, spalten[i]));
        }
        csv += kZeilenende;
    }
}

} // namespace

std::optional<std::string> CsvZahl(std::string_view zelle) {
    const auto anfang = zelle.find_first_not_of(' ');
    if (anfang == std::string_view::npos)
        return std::nullopt;
    // Not empty, since a non-blank was found, so text[0] below is valid. For " 95.30 " the bounds
    // are 1 and 5, giving five characters.
    const auto text = zelle.substr(anfang, zelle.find_last_not_of(' ') + 1 - anfang);
    std::string zahl;
    std::size_t pos = 0;
    if (text[pos] == '-')
        zahl += text[pos++];
    if (!Ziffern(text, pos, zahl))
        return std::nullopt;
    if (pos < text.size() && (text[pos] == '.' || text[pos] == ',')) {
        const char trenner = text[pos++];
        // "1." yields "1", but "1," is left as text.
        if (pos == text.size())
            return trenner == '.' ? std::optional(zahl) : std::nullopt; // a place: "1."
        zahl += ',';
        if (!Ziffern(text, pos, zahl))
            return std::nullopt;
    }
    // Anything left over makes the cell text, such as the second dot in "1.2.3".
    if (pos != text.size())
        return std::nullopt;
    return zahl;
}

std::string CsvText(std::string_view zelle) {
    std::string text = Utf8SteuerzeichenErsetzen(Utf8(zelle), "\r\n");
    // Goes in before the quoting, so that the apostrophe ends up inside the quotes: "=a;b" becomes
    // "'=a;b" within them.
    if (WieFormel(text))
        text.insert(0, 1, '\'');
    const bool anfuehren = text.find_first_of(";\"\r\n") != std::string::npos ||
                           (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!anfuehren)
        return text;
    std::string feld;
    feld.reserve(text.size() + 2);
    feld += '"';
    for (const char c : text) {
        // A quote within the field is doubled, so it does not end the field.
        if (c == '"')
            feld += '"';
        feld += c;
    }
    feld += '"';
    return feld;
}

std::string CsvTabelle(const std::vector<const ListView*>& listen) {
    std::string csv(kBom);
    for (std::size_t i = 0; i < listen.size(); ++i) {
        // The block before already ended its last row, so this second line end produces the empty
        // line.
        if (i > 0)
            csv += kZeilenende;
        Block(csv, *listen[i]);
    }
    return csv;
}

} // namespace zsf
