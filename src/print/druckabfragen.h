#pragma once

#include "storage/datenbank.h"

#include <string>
#include <vector>

namespace zsf {

// The first cell of a query's first row; 0 or the empty text when there is no row.
int ErsteZahl(const Datenbank& db, const std::string& sql,
              const std::vector<std::string>& parameter = {});
std::string ErsterText(const Datenbank& db, const std::string& sql);

// The matches of a class in a round: home club and team, guest club and team.
Abfrageergebnis RundenPaarungen(const Datenbank& db, int disznr, int mklnr, int runde);

// A team's ring result of a round, 0 without one.
int Mannschaftsergebnis(const Datenbank& db, int mklnr, int vrnr, int rmschnr, int disznr,
                        int runde);

} // namespace zsf
