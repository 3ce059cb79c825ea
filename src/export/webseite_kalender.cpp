#include "export/webseite_kalender.h"

#include "export/html.h"
#include "export/kalender.h"
#include "storage/sprintf.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace zsf {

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
KalenderPlanen(const std::shared_ptr<const Kalender>& kalender,
               const std::vector<std::string>& klassen,
               const std::vector<std::pair<long long, std::string>>& vereine,
               std::optional<long long> verein, const std::vector<int>& klassenDesVereins) {
    std::vector<Seitenauftrag> dateien;
    const auto datei = [&](std::string name, const std::string& titel, Terminauswahl auswahl) {
        if (!HatTermine(*kalender, auswahl))
            return;
        dateien.push_back(
            {std::move(name),
             {},
             [kalender, titel = titel + " (" + kalender->disziplin + ")",
              auswahl = std::move(auswahl)](int) { return IcsText(*kalender, titel, auswahl); }});
    };
    for (int k = 1; k <= static_cast<int>(klassen.size()); ++k)
        if (!verein || std::count(klassenDesVereins.begin(), klassenDesVereins.end(), k))
            datei(KlassenKalenderdatei(k), klassen[static_cast<std::size_t>(k - 1)],
                  TermineDerKlasse(klassen[static_cast<std::size_t>(k - 1)]));
    std::set<std::pair<long long, long long>> mannschaften;
    for (const auto& t : kalender->termine)
        for (const auto& [vrnr, mschnr, name] : {std::tuple(t.heimvrnr, t.heimmschnr, &t.heim),
                                                 std::tuple(t.gastvrnr, t.gastmschnr, &t.gast)})
            if (!verein || vrnr == *verein)
                if (mannschaften.insert({vrnr, mschnr}).second)
                    datei(MannschaftsKalenderdatei(vrnr, mschnr), *name,
                          TermineDerMannschaft(vrnr, mschnr));
    for (const auto& [vrnr, name] : vereine)
        if (!verein || vrnr == *verein)
            datei(VereinsKalenderdatei(vrnr), name, TermineDesVereins(vrnr));
    return dateien;
}

std::string KalenderVerweis(const std::string& datei) {
    return "<p>" + HtmlVerweis(datei, "Termine abonnieren") + "</p>\n";
}

} // namespace zsf
