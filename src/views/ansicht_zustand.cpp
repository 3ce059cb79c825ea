/*
 * Moves the view state between z.zsfl_intdat and the discipline's row in Disznamen. The row must
 * exist already, because saving is an UPDATE and creates none. The tenths flag is loaded but not
 * written back.
 */
#include "views/ansicht_zustand.h"

#include "storage/sprintf.h"
#include "zustand/programmzustand.h"

namespace zsf {

// The two minimum values are stored crosswise to the column names; loading and saving use the
// same pairing.
void AnsichtLaden(Programmzustand& z, int nr) {
    const auto e = z.db.Abfragen("SELECT Kampfindex, Mklindex, Vereinsindex, SortEErgMinAnzErg, "
                                 "SortEErgMinRinge, Zehntelflag FROM Disznamen WHERE Nr=?;",
                                 Zahlparameter(nr));
    if (e.Leer())
        return;
    auto& i = z.zsfl_intdat;
    i.kampfindex = e.Int(0, 0);
    i.mklindex = e.Int(0, 1);
    // With min_ringe 90 and min_anzerg 3, SortEErgMinAnzErg holds 90 and SortEErgMinRinge 3.
    // Changing the pairing in one function alone would swap the two at the next load.
    i.min_ringe = e.Int(0, 3);
    i.min_anzerg = e.Int(0, 4);
    i.zehntelflag = e.Int(0, 5);
}

void AnsichtSpeichern(Programmzustand& z, int nr) {
    const auto& i = z.zsfl_intdat;
    // The arguments follow the order of the placeholders; Vereinsindex is written as 0 whatever it
    // held before.
    SchreibenMitMeldung(z.db, z.plattform.meldungen,
                        Sprintf("UPDATE Disznamen SET Kampfindex=\"%d\", Mklindex=\"%d\","
                                "Vereinsindex=\"%d\" ,SortEErgMinAnzErg=\"%d\", "
                                "SortEErgMinRinge=\"%d\" WHERE Nr=\"%d\"; ",
                                i.kampfindex, i.mklindex, 0, i.min_ringe, i.min_anzerg, nr));
}

} // namespace zsf
