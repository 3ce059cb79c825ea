#pragma once

namespace zsf {

class Datenbank;

// The indexes the views' lookups go through. The tables come without any; they are added to the
// working database after every import and at start when missing, and leave every result and
// its order as it was: each index is searched only with all of its columns given, so the rows
// of one lookup still come in the order of the table. Best called inside a transaction.
void IndizesAnlegen(Datenbank& db);

// A shooter's `Passnr` where it is an integer that reads the same in 32 bits, NULL otherwise. An
// index over it finds shooters by pass number: one that led with `Passnr` itself would change the
// order in which the active shooters are read.
inline constexpr const char* kGanzzahligePassnr =
    "(CASE WHEN typeof(Passnr)='integer' AND Passnr BETWEEN -2147483648 AND 2147483647 THEN "
    "Passnr END)";

// Drops the indexes again (for comparing results with and without them).
void IndizesEntfernen(Datenbank& db);

} // namespace zsf
