#pragma once

#include "export/webseite_seiten.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zsf {

struct Kalender;

// The calendar files of a discipline's folder, named by numbers and fixed words only.
std::string KlassenKalenderdatei(int klasse); // the class's position in the class selector
std::string VereinsKalenderdatei(long long vrnr);
std::string MannschaftsKalenderdatei(long long vrnr, long long mschnr);

// The calendars of the discipline with at least one event, relative to its folder: per class of
// `klassen` (in selector order), per club of `vereine` (number, name) and per team; with `verein`
// only the club's, its teams' and those of the classes `klassenDesVereins` (1-based positions).
std::vector<Seitenauftrag>
KalenderPlanen(const Kalender& kalender, const std::vector<std::string>& klassen,
               const std::vector<std::pair<long long, std::string>>& vereine,
               std::optional<long long> verein, const std::vector<int>& klassenDesVereins);

// The link to a calendar file of the page's folder, HTML.
std::string KalenderVerweis(const std::string& datei);

} // namespace zsf
