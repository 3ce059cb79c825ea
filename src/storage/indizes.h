#pragma once

namespace zsf {

class Datenbank;

// The indexes the views' lookups go through. The tables come without any; they are added to the
// working database after every import and at start when missing, and leave every result and
// its order as it was: each index is searched only with all of its columns given, so the rows
// of one lookup still come in the order of the table. Best called inside a transaction.
void IndizesAnlegen(Datenbank& db);

// Drops the indexes again (for comparing results with and without them).
void IndizesEntfernen(Datenbank& db);

} // namespace zsf
