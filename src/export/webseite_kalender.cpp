/*
 * Plans the calendar files of a discipline's classes, teams and clubs. KalenderPlanen sorts the
 * encounters into groups first and then returns an order for each wanted group; the ICS text is
 * made only when the order's function is called. Each function shares ownership of its group,
 * which therefore outlives the maps used for sorting.
 */
#include "export/webseite_kalender.h"

#include "export/html.h"
#include "export/kalender.h"
#include "storage/sprintf.h"

#include <algorithm>
#include <map>
#include <memory>

namespace zsf {

// `klasse` is the position in KalenderPlanen's list of classes, counted from 1, so the name of a
// file changes with the order of that list.
std::string KlassenKalenderdatei(int klasse) {
    return Sprintf("termine-klasse-%d.ics", klasse);
}

std::string VereinsKalenderdatei(long long vrnr) {
    return Sprintf("termine-verein-%lld.ics", vrnr);
}

std::string MannschaftsKalenderdatei(long long vrnr, long long mschnr) {
    return Sprintf("termine-mannschaft-%lld-%lld.ics", vrnr, mschnr);
}

std::vector<Seitenauftrag>
KalenderPlanen(const Kalender& kalender, const std::vector<std::string>& klassen,
               const std::vector<std::pair<long long, std::string>>& vereine,
               std::optional<long long> verein, const std::vector<int>& klassenDesVereins) {
    // The encounters of every file, sorted out in one pass: a large district has thousands of
    // teams.
    using Teil = std::shared_ptr<Kalender>;
    // A group is made with its first encounter, with the calendar's general data but none of its
    // other encounters. A null pointer thus means that there is nothing to write.
    const auto anfuegen = [&](Teil& teil, const Kalendertermin& t) {
        if (!teil)
            teil = std::make_shared<Kalender>(
                Kalender{kalender.disznr, kalender.disziplin, kalender.kennung, kalender.dtstamp});
        teil->termine.push_back(t);
    };
    std::map<std::string, Teil> jeKlasse;
    std::map<long long, Teil> jeVerein;
    std::map<std::pair<long long, long long>, Teil> jeMannschaft;
    std::vector<std::pair<std::pair<long long, long long>, std::string>> mannschaften;
    for (const auto& t : kalender.termine) {
        anfuegen(jeKlasse[t.klasse], t);
        anfuegen(jeVerein[t.heimvrnr], t);
        // An encounter between two teams of one club goes into the club's file once.
        if (t.gastvrnr != t.heimvrnr)
            anfuegen(jeVerein[t.gastvrnr], t);
        const std::pair heim(t.heimvrnr, t.heimmschnr), gast(t.gastvrnr, t.gastmschnr);
        for (const auto& [m, name] : {std::pair(heim, &t.heim), std::pair(gast, &t.gast)}) {
            if (m == gast && heim == gast)
                break;
            auto& teil = jeMannschaft[m];
            // Null only before the team's first encounter, so each team is listed once, under the
            // name it has there. This must come before anfuegen, which fills the pointer.
            if (!teil)
                mannschaften.emplace_back(m, *name);
            anfuegen(teil, t);
        }
    }
    std::vector<Seitenauftrag> dateien;
    const auto datei = [&](std::string name, const std::string& titel, const Teil& teil) {
        if (!teil)
            return;
        dateien.push_back(
            {std::move(name),
             [teil, titel = titel + " (" + kalender.disziplin + ")"](Programmzustand&) {
                 // The group holds just its own encounters, so the filter lets all pass.
                 return IcsText(*teil, titel, [](const Kalendertermin&) { return true; });
             }});
    };
    for (int k = 1; k <= static_cast<int>(klassen.size()); ++k) {
        const auto& name = klassen[static_cast<std::size_t>(k - 1)];
        const auto teil = jeKlasse.find(name);
        // Without `verein` each class is wanted, otherwise only those of the club. Groups are
        // found by name, so a name in `klassen` must equal the one in the encounters exactly; a
        // class without encounters gets no file.
        if ((!verein || std::count(klassenDesVereins.begin(), klassenDesVereins.end(), k)) &&
            teil != jeKlasse.end())
            datei(KlassenKalenderdatei(k), name, teil->second);
    }
    // Goes by the list instead of the map to have the names and the order of first appearance;
    // each team in it has a group.
    for (const auto& [m, name] : mannschaften)
        if (!verein || m.first == *verein)
            datei(MannschaftsKalenderdatei(m.first, m.second), name, jeMannschaft[m]);
    for (const auto& [vrnr, name] : vereine)
        if (!verein || vrnr == *verein)
            if (const auto teil = jeVerein.find(vrnr); teil != jeVerein.end())
                datei(VereinsKalenderdatei(vrnr), name, teil->second);
    return dateien;
}

std::string KalenderVerweis(const std::string& datei) {
    return "<p>" + HtmlVerweis(datei, "Termine abonnieren") + "</p>\n";
}

} // namespace zsf
