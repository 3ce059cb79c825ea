/*
 * Calculates with whole days to format dates, find weekdays, set match dates around the winter
 * break and draw birth dates.
 */
#include "beispiel/kalender.h"

#include "beispiel/zufall.h"
#include "storage/sprintf.h"

namespace zsf {
namespace {

using namespace std::chrono;

bool InWeihnachtspause(sys_days tag) {
    const year_month_day datum(tag);
    const unsigned monat = static_cast<unsigned>(datum.month());
    const unsigned t = static_cast<unsigned>(datum.day());
    return (monat == 12 && t >= 20) || (monat == 1 && t <= 6);
}

} // namespace

std::string DatumText(sys_days tag) {
    const year_month_day datum(tag);
    return Sprintf("%02u.%02u.%04d", static_cast<unsigned>(datum.day()),
                   static_cast<unsigned>(datum.month()), static_cast<int>(datum.year()));
}

// The weekday difference wraps to 0 to 6 days, so a matching day comes back unchanged and the
// result is not before `ab`.
sys_days ErsterWochentagAb(sys_days ab, weekday wochentag) {
    return ab + (wochentag - weekday(ab));
}

std::vector<sys_days> Spieltermine(sys_days erster, int abstand, int anzahl) {
    std::vector<sys_days> termine;
    sys_days tag = erster;
    for (int i = 0; i < anzahl; ++i) {
        // Whole weeks keep the weekday, and the next gap counts from the moved date: 24 December
        // goes to 31 December, then to 7 January, and with a gap of 14 the next date is 21
        // January.
        while (InWeihnachtspause(tag))
            tag += days(7);
        termine.push_back(tag);
        tag += days(abstand);
    }
    return termine;
}

std::string GeburtsdatumZiehen(Zufall& zufall, int vonJahr, int bisJahr) {
    const year jahr(zufall.Zwischen(vonJahr, bisJahr));
    const month monat(static_cast<unsigned>(zufall.Zwischen(1, 12)));
    // The last day depends on month and year: February gives 29 in a leap year, otherwise 28.
    const unsigned letzter = static_cast<unsigned>(year_month_day_last(jahr, monat / last).day());
    const day tag(static_cast<unsigned>(zufall.Zwischen(1, static_cast<int>(letzter))));
    return DatumText(sys_days(jahr / monat / tag));
}

} // namespace zsf
