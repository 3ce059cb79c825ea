/*
 * Reads a date text from left to right with a cursor: an optional weekday, the day, then an
 * optional time. Each step either moves the cursor past what it understood or yields nothing, and
 * one failed step refuses the whole text. The text must also be used up at the end, so trailing
 * words are never ignored silently.
 */
#include "auswertung/termindatum.h"

#include <array>
#include <cctype>
#include <string>

namespace zsf {
namespace {

using namespace std::chrono;

// Holds only a view, so the text must outlive the reader. A failed read may already have moved the
// position; whoever wants to try something else notes `Stelle` first and returns with `Zurueck`.
class Leser {
public:
    explicit Leser(std::string_view text) : text_(text) {}

    void Leerraum() {
        // The cast matters: the character functions are undefined for negative values, which bytes
        // from 0x80 up can be as plain char.
        while (!Ende() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }
    bool Ende() const { return pos_ >= text_.size(); }
    bool Zeichen(char c) {
        // Nothing is consumed without a match, so callers may ignore the result where the
        // character is optional.
        if (Ende() || text_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }
    // Up to `hoechstens` digits, at least one; their count in `stellen`.
    std::optional<int> Zahl(std::size_t hoechstens, std::size_t& stellen) {
        int wert = 0;
        stellen = 0;
        while (!Ende() && stellen < hoechstens &&
               std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            wert = wert * 10 + (text_[pos_++] - '0');
            ++stellen;
        }
        // A further digit after the limit refuses the number instead of splitting it: "20261" read
        // with a limit of 4 gives nothing, not 2026.
        if (stellen == 0 || (!Ende() && std::isdigit(static_cast<unsigned char>(text_[pos_]))))
            return std::nullopt;
        return wert;
    }
    // A word of letters, lower case.
    std::string Wort() {
        std::string wort;
        while (!Ende() && std::isalpha(static_cast<unsigned char>(text_[pos_])))
            wort += static_cast<char>(std::tolower(static_cast<unsigned char>(text_[pos_++])));
        return wort;
    }
    std::size_t Stelle() const { return pos_; }
    void Zurueck(std::size_t stelle) { pos_ = stelle; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The weekday a word names in full or by its usual German abbreviation.
std::optional<weekday> Wochentag(const std::string& wort) {
    static const std::array<std::array<const char*, 3>, 7> kNamen = {{
        {"sonntag", "so", "son"},
        {"montag", "mo", "mon"},
        {"dienstag", "di", "die"},
        {"mittwoch", "mi", "mit"},
        {"donnerstag", "do", "don"},
        {"freitag", "fr", "fre"},
        {"samstag", "sa", "sam"},
    }};
    // The row index is the weekday's number, counted from Sunday as 0, so the order of the rows
    // must not change.
    for (unsigned t = 0; t < kNamen.size(); ++t)
        for (const char* name : kNamen[t])
            if (wort == name)
                return weekday(t);
    if (wort == "sonnabend")
        return Saturday;
    return std::nullopt;
}

std::optional<year_month_day> Tag(Leser& l) {
    std::size_t stellen = 0;
    const auto erste = l.Zahl(4, stellen);
    if (!erste)
        return std::nullopt;
    int t = 0, m = 0, j = 0;
    // The number of leading digits decides the form: four mean a year, one or two mean a day
    // before a dot, three are refused.
    if (stellen == 4) { // ISO: year-month-day, with two digits each
        j = *erste;
        std::size_t s1 = 0, s2 = 0;
        if (!l.Zeichen('-'))
            return std::nullopt;
        const auto monat = l.Zahl(2, s1);
        if (!monat || s1 != 2 || !l.Zeichen('-'))
            return std::nullopt;
        const auto tag = l.Zahl(2, s2);
        if (!tag || s2 != 2)
            return std::nullopt;
        m = *monat;
        t = *tag;
    } else {
        if (stellen > 2 || !l.Zeichen('.'))
            return std::nullopt;
        t = *erste;
        std::size_t s = 0;
        const auto monat = l.Zahl(2, s);
        if (!monat || !l.Zeichen('.'))
            return std::nullopt;
        m = *monat;
        const auto jahr = l.Zahl(4, s);
        if (!jahr || s != 4)
            return std::nullopt;
        j = *jahr;
    }
    const year_month_day tag{year(j), month(static_cast<unsigned>(m)),
                             day(static_cast<unsigned>(t))};
    // Refuses days such as 31.4. or 29.2. outside a leap year, before the caller works out the
    // weekday from the date.
    if (!tag.ok())
        return std::nullopt;
    return tag;
}

// "19:30", "19.30", "19 Uhr", "19:30 Uhr", with "um" before it allowed.
std::optional<minutes> Uhrzeit(Leser& l) {
    const auto anfang = l.Stelle();
    if (l.Wort() != "um")
        l.Zurueck(anfang);
    l.Leerraum();
    std::size_t stellen = 0;
    const auto stunde = l.Zahl(2, stellen);
    if (!stunde)
        return std::nullopt;
    int minute = 0;
    bool mitMinuten = false;
    if (l.Zeichen(':') || l.Zeichen('.')) {
        const auto m = l.Zahl(2, stellen);
        if (!m || stellen != 2)
            return std::nullopt;
        minute = *m;
        mitMinuten = true;
    }
    l.Leerraum();
    const auto uhr = l.Stelle();
    const bool mitUhr = l.Wort() == "uhr";
    // Another word is put back, so that the caller's check for the end of the text still finds it
    // and refuses the text.
    if (!mitUhr)
        l.Zurueck(uhr);
    // A bare number after the date could be anything.
    if ((!mitMinuten && !mitUhr) || *stunde > 23 || minute > 59)
        return std::nullopt;
    return hours(*stunde) + minutes(minute);
}

} // namespace

std::optional<Termindatum> TerminLesen(std::string_view text) {
    Leser l(text);
    l.Leerraum();
    const auto anfang = l.Stelle();
    std::optional<weekday> wochentag;
    if (const auto wort = l.Wort(); !wort.empty()) {
        wochentag = Wochentag(wort);
        if (!wochentag)
            return std::nullopt;
        l.Zeichen('.');
        l.Leerraum();
        l.Zeichen(',');
        l.Leerraum();
    } else {
        l.Zurueck(anfang);
    }
    const auto tag = Tag(l);
    // The weekday serves as a cross-check only; it is never used to correct the date.
    if (!tag || (wochentag && weekday(sys_days(*tag)) != *wochentag))
        return std::nullopt;
    Termindatum datum{*tag, std::nullopt};
    l.Leerraum();
    if (l.Ende())
        return datum;
    l.Zeichen(',');
    l.Leerraum();
    datum.uhrzeit = Uhrzeit(l);
    l.Leerraum();
    // An unreadable time discards the date as well: "1.10.2026 19" and "1.10.2026," both give
    // nothing.
    if (!datum.uhrzeit || !l.Ende())
        return std::nullopt;
    return datum;
}

} // namespace zsf
