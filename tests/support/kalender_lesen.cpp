/*
 * Lets a Python script parse the calendar and print it as tab-separated lines, which the C++ side
 * splits back into a Kalenderdatei. The script replaces tabs and line ends inside values, so that
 * an event stays one line of four fields.
 */
#include "support/kalender_lesen.h"

#include "support/befehlsausgabe.h"

#include <sstream>

namespace zsf::test {

Kalenderdatei KalenderLesen(const std::filesystem::path& datei) {
    // Debian's interpreter, which the package installs the module for.
    const std::string aufruf =
        "/usr/bin/python3 -c 'import sys, icalendar\n"
        "try:\n"
        "    k = icalendar.Calendar.from_ical(open(sys.argv[1], \"rb\").read())\n"
        "except Exception as e:\n"
        "    print(\"FEHLER\\t\" + str(e).replace(\"\\n\", \" \"))\n"
        "    sys.exit()\n"
        "t = lambda s: str(s).replace(\"\\n\", \"|\").replace(\"\\t\", \"\\\\t\")\n"
        "print(\"NAME\\t\" + t(k.get(\"X-WR-CALNAME\", \"\")))\n"
        "for e in k.walk(\"VEVENT\"):\n"
        "    print(\"\\t\".join([t(e[\"UID\"]), e.decoded(\"DTSTART\").isoformat(),\n"
        "        t(e[\"SUMMARY\"]),\n"
        "        \"|\".join(t(c) for c in e[\"CATEGORIES\"].cats)]))\n"
        "' '" +
        datei.string() + "' 2>&1";
    Kalenderdatei k;
    const auto ausgabe = Befehlsausgabe(aufruf);
    // This covers only a failed popen; when the interpreter is missing, the shell's message
    // arrives as output and ends up in fehler below.
    if (!ausgabe) {
        k.fehler = "python3 ließ sich nicht starten";
        return k;
    }
    std::istringstream zeilen(*ausgabe);
    for (std::string zeile; std::getline(zeilen, zeile);) {
        std::vector<std::string> felder;
        std::istringstream teile(zeile);
        for (std::string feld; std::getline(teile, feld, '\t');)
            felder.push_back(feld);
        // The number of fields tells the lines apart: two with NAME in front, four for an event.
        // What fits neither, such as the FEHLER line or a traceback, is collected in fehler.
        if (felder.size() == 2 && felder[0] == "NAME")
            k.name = felder[1];
        else if (felder.size() == 4)
            k.ereignisse.push_back({felder[0], felder[1], felder[2], felder[3]});
        else
            k.fehler += zeile + "\n";
    }
    return k;
}

} // namespace zsf::test
