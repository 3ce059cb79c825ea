#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace zsf {

class Zufall;

// "dd.mm.yyyy"
std::string DatumText(std::chrono::sys_days tag);

// The first day on or after `ab` that falls on `wochentag`.
std::chrono::sys_days ErsterWochentagAb(std::chrono::sys_days ab, std::chrono::weekday wochentag);

// Match dates `abstand` days apart from `erster` on; dates in the Christmas break (20 December
// to 6 January) move on by whole weeks.
std::vector<std::chrono::sys_days> Spieltermine(std::chrono::sys_days erster, int abstand,
                                                int anzahl);

// A valid date of birth between the two years.
std::string GeburtsdatumZiehen(Zufall& zufall, int vonJahr, int bisJahr);

} // namespace zsf
