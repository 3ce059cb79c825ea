/*
 * Turns the encounters of one discipline into iCalendar text. KalenderLesen queries the class
 * names, round dates and pairings separately, joins them in memory and keeps the pairings that
 * have both a class and a readable date. IcsText then writes an event for each one the selection
 * accepts. Texts pass through Textwert for conversion and escaping, and then each content line
 * through Zeile, which folds and ends it; the order matters, because folding counts the octets
 * finally written.
 */
#include "export/kalender.h"

#include "standings/mschname.h"
#include "storage/cp1252.h"
#include "storage/datenbank.h"
#include "storage/feldtext.h"
#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

#include <cstdint>
#include <map>
#include <set>
#include <tuple>

namespace zsf {
namespace {

using namespace std::chrono;

// A team without a name is shown by its numbers, so that no side of an event's summary stays
// blank.
std::string Mannschaft(const Datenbank& db, long long vrnr, long long mschnr) {
    const auto name = MschName(db, static_cast<int>(vrnr), static_cast<int>(mschnr));
    return name.empty() ? Sprintf("Verein %lld, Mannschaft %lld", vrnr, mschnr) : name;
}

// The same for the same league and season, whatever else the file holds.
std::string Saisonkennung(const std::string& gau, const std::string& saison) {
    std::uint64_t h = 14695981039346656037ull; // FNV-1a
    // The line end between the two parts keeps "ab" with "c" apart from "a" with "bc". The result
    // goes into each UID, so any change to this calculation would make a calendar take events it
    // already has for new ones.
    for (const unsigned char c : gau + '\n' + saison) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return Sprintf("%016llx", static_cast<unsigned long long>(h));
}

// A readable data date becomes midnight: "02.10.2026" gives 20261002T000000Z. Otherwise the system
// clock is split into its day and the time since that day began, both in UTC, as the Z says.
std::string Zeitstempel(const std::string& datenstand) {
    if (const auto d = TerminLesen(datenstand))
        return Sprintf("%04d%02u%02uT000000Z", static_cast<int>(d->tag.year()),
                       static_cast<unsigned>(d->tag.month()), static_cast<unsigned>(d->tag.day()));
    const auto jetzt = floor<seconds>(system_clock::now());
    const year_month_day tag(floor<days>(jetzt));
    const hh_mm_ss zeit(jetzt - floor<days>(jetzt));
    return Sprintf("%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(tag.year()),
                   static_cast<unsigned>(tag.month()), static_cast<unsigned>(tag.day()),
                   static_cast<int>(zeit.hours().count()), static_cast<int>(zeit.minutes().count()),
                   static_cast<int>(zeit.seconds().count()));
}

std::string Tagestext(year_month_day tag) {
    return Sprintf("%04d%02u%02u", static_cast<int>(tag.year()), static_cast<unsigned>(tag.month()),
                   static_cast<unsigned>(tag.day()));
}

// A TEXT value (RFC 5545 3.3.11) from Windows-1252: backslash, semicolon, comma and line ends
// escaped; other control characters, which the format does not allow or a calendar would act
// on (the bytes Windows-1252 leaves unassigned become C1 controls in UTF-8), show as "¤" as
// on the pages.
std::string Textwert(const std::string& cp1252) {
    const auto utf8 = Utf8(cp1252);
    std::string wert;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == '\\' || c == ';' || c == ',')
            wert += {'\\', utf8[i]};
        else if (c == '\r' || c == '\n') {
            // A CR LF pair counts as one line end, so its second byte is skipped; a lone CR or LF
            // also gives one escape.
            wert += "\\n";
            if (c == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
                ++i;
        } else if ((c < 0x20 && c != '\t') || c == 0x7f)
            wert += "\u00a4";
        else if (c == 0xC2 && i + 1 < utf8.size() &&
                 static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // U+0080 to U+009F are the byte pairs C2 80 to C2 9F, so one sign replaces both bytes.
            // Pairs from C2 A0 on, such as the no-break space, fall through to the copying below.
            wert += "\u00a4";
            ++i;
        } else
            wert += utf8[i];
    }
    return wert;
}

// One content line, folded after 75 octets, never inside a UTF-8 character.
std::string Zeile(const std::string& inhalt) {
    std::string zeile;
    std::size_t laenge = 0;
    for (std::size_t i = 0; i < inhalt.size();) {
        // Bytes of the form 10xxxxxx continue a character, so the whole character is measured
        // before deciding where it goes.
        std::size_t zeichen = 1;
        while (i + zeichen < inhalt.size() &&
               (static_cast<unsigned char>(inhalt[i + zeichen]) & 0xC0) == 0x80)
            ++zeichen;
        // The space that marks a continued line counts towards its 75 octets. With 80 ASCII
        // letters the first line takes 75, and the second the space and the other 5.
        if (laenge + zeichen > 75) {
            zeile += "\r\n ";
            laenge = 1;
        }
        zeile.append(inhalt, i, zeichen);
        laenge += zeichen;
        i += zeichen;
    }
    // The line end is not part of the 75 octets.
    return zeile + "\r\n";
}

std::string Ereignis(const Kalender& k, const Kalendertermin& t) {
    const auto runde = Sprintf("Durchgang %d", t.durchgang);
    std::string e = Zeile("BEGIN:VEVENT");
    // Built from the discipline, class, round and both teams, but not from the date: a round that
    // is moved keeps its UID, so a calendar can recognise the event. KalenderLesen drops repeated
    // pairings, which keeps the UIDs within one calendar apart.
    e += Zeile(Sprintf("UID:zsf-%s-d%d-k%d-dg%d-%lld-%lld-%lld-%lld@zsfergebnisse",
                       k.kennung.c_str(), k.disznr, t.mklnr, t.durchgang, t.heimvrnr, t.heimmschnr,
                       t.gastvrnr, t.gastmschnr));
    e += Zeile("DTSTAMP:" + k.dtstamp);
    if (t.datum.uhrzeit) {
        // Written without a Z or a time zone, so the hour holds on the reader's own clock; the
        // seconds are fixed at 00.
        const hh_mm_ss zeit(*t.datum.uhrzeit);
        e += Zeile("DTSTART:" + Tagestext(t.datum.tag) +
                   Sprintf("T%02d%02d00", static_cast<int>(zeit.hours().count()),
                           static_cast<int>(zeit.minutes().count())));
    } else {
        // A date without an end lasts the day.
        e += Zeile("DTSTART;VALUE=DATE:" + Tagestext(t.datum.tag));
    }
    // The summary and the categories say all there is: home team first, discipline and class.
    e += Zeile("SUMMARY:" + Textwert(t.klasse + ", " + runde + ": " + t.heim) + " \xE2\x80\x93 " +
               Textwert(t.gast));
    // The comma between the two calls separates two categories and must stay unescaped, unlike a
    // comma inside either name.
    e += Zeile("CATEGORIES:" + Textwert(k.disziplin) + "," + Textwert(t.klasse));
    e += Zeile("TRANSP:TRANSPARENT");
    return e + Zeile("END:VEVENT");
}

} // namespace

Kalender KalenderLesen(const Datenbank& db, int disznr, const std::string& gau,
                       const std::string& datenstand) {
    Kalender k;
    k.disznr = disznr;
    k.dtstamp = Zeitstempel(datenstand);
    // Only the first row is used. Without one the discipline's name stays empty and the season
    // goes into the identifier as an empty text.
    const auto d = db.Abfragen("SELECT Bezeichnung, Saisonname FROM Disznamen WHERE Nr=? "
                               "ORDER BY rowid;",
                               Zahlparameter(disznr));
    if (!d.Leer())
        k.disziplin = d.Text(0, 0);
    k.kennung = Saisonkennung(gau, d.Leer() ? std::string() : d.Text(0, 1));
    std::map<long long, std::string> klassen;
    // try_emplace keeps the first name where a class number occurs more than once.
    db.ZeilenDurchgehen(
        "SELECT Nr, Klname FROM Mschklassen WHERE Disznr=? ORDER BY rowid;", Zahlparameter(disznr),
        [&](const Abfragezeile& z) { klassen.try_emplace(z.Zahl(0), std::string(z.Text(1))); });
    // The first date the file gives for a round, as the views show it.
    std::map<std::pair<long long, long long>, std::optional<Termindatum>> daten;
    db.ZeilenDurchgehen(
        "SELECT Mklnr, Nr_in_klasse, Termin FROM Termine WHERE Disznr=? ORDER BY rowid;",
        Zahlparameter(disznr), [&](const Abfragezeile& z) {
            // An unreadable date is stored as well, as an empty optional. It holds the place of
            // its round, so a later row for the same round does not replace it, and the round is
            // left out below.
            daten.try_emplace({z.Zahl(0), z.Zahl(1)}, TerminLesen(z.Text(2)));
        });
    using Paarung = std::tuple<long long, long long, long long, long long, long long, long long>;
    // The set only detects repeated rows; the vector keeps the order of the query, whereas walking
    // the set would sort encounters of a round by their team numbers.
    std::set<Paarung> gesehen;
    std::vector<Paarung> paarungen;
    db.ZeilenDurchgehen(
        "SELECT Mklnr, Kampfnr, Heimvrnr, Heimmschnr, Gastvrnr, Gastmschnr FROM "
        "Gegner WHERE Disznr=? ORDER BY Mklnr, Kampfnr, rowid;",
        Zahlparameter(disznr), [&](const Abfragezeile& z) {
            const Paarung p{z.Zahl(0), z.Zahl(1), z.Zahl(2), z.Zahl(3), z.Zahl(4), z.Zahl(5)};
            // Rows without both teams stand for a team that sits out.
            if (std::get<2>(p) > 0 && std::get<4>(p) > 0 && gesehen.insert(p).second)
                paarungen.push_back(p);
        });
    for (const auto& [mklnr, runde, hv, hm, gv, gm] : paarungen) {
        const auto klasse = klassen.find(mklnr);
        const auto datum = daten.find({mklnr, runde});
        // The iterators are tested before the date is read through them. Team names are looked up
        // only after this, for the encounters that remain.
        if (klasse == klassen.end() || datum == daten.end() || !datum->second)
            continue;
        k.termine.push_back({.mklnr = static_cast<int>(mklnr),
                             .durchgang = static_cast<int>(runde),
                             .klasse = klasse->second,
                             .heimvrnr = hv,
                             .heimmschnr = hm,
                             .gastvrnr = gv,
                             .gastmschnr = gm,
                             .heim = Mannschaft(db, hv, hm),
                             .gast = Mannschaft(db, gv, gm),
                             .datum = *datum->second});
    }
    return k;
}

Kalender KalenderLesen(const Programmzustand& z, int disznr) {
    return KalenderLesen(z.db, disznr, FeldLesen(z.stammdaten.gauname),
                         z.stammdaten.wettkampfdaten.datenstand());
}

Terminauswahl TermineDerKlasse(const std::string& klasse) {
    // The class name is captured by copy because the returned function may be called after the
    // argument is gone.
    return [klasse](const Kalendertermin& t) { return t.klasse == klasse; };
}

Terminauswahl TermineDesVereins(long long vrnr) {
    // An encounter between two teams of the same club matches on both sides but is still written
    // once, as IcsText asks once per encounter.
    return [vrnr](const Kalendertermin& t) { return t.heimvrnr == vrnr || t.gastvrnr == vrnr; };
}

std::string IcsText(const Kalender& kalender, const std::string& name,
                    const Terminauswahl& auswahl) {
    std::string ics = Zeile("BEGIN:VCALENDAR") + Zeile("VERSION:2.0") +
                      Zeile("PRODID:-//Zsfergebnisse//Termine//DE") + Zeile("METHOD:PUBLISH") +
                      Zeile("X-WR-CALNAME:" + Textwert(name));
    for (const auto& t : kalender.termine)
        if (auswahl(t))
            ics += Ereignis(kalender, t);
    return ics + Zeile("END:VCALENDAR");
}

} // namespace zsf
