#pragma once

namespace zsf {

class Datenbank;
struct Saison;

// Recreates the sixteen tables and writes the season into them in one transaction. False when
// any statement fails.
bool SaisonSchreiben(Datenbank& db, const Saison& saison);

} // namespace zsf
