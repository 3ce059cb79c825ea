#pragma once

#include "standings/mschtabellen.h"

namespace zsf {

class Datenbank;
struct Programmzustand;

// Computes the team tables of every class of the discipline over rounds 1 to kampfindex + 1
// into `msch_tabellen`: teams rank by plus points, then fewer minus points, then rings, and
// otherwise keep their start order. Kampfindex -1 counts no round.
void MschTabellenBerechnen(Programmzustand& z, int kampfindex, int disznr);
// The same tables of any database, returned.
MschTabellen MschTabellenRechnen(Datenbank& db, int kampfindex, int disznr);

// The same for class `mklnr` alone: `msch_tabellen` then holds the table that
// MschTabellenBerechnen gives that class, and no other.
void MschTabelleBerechnen(Programmzustand& z, int mklnr, int kampfindex, int disznr);

} // namespace zsf
