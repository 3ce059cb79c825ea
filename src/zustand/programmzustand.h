#pragma once

#include "platform/plattform.h"
#include "standings/eerg_sortdaten.h"
#include "standings/merg_sortdaten.h"
#include "standings/mschtabellen.h"
#include "storage/dateistand.h"
#include "storage/datenbank.h"
#include "storage/intdat.h"
#include "storage/stammdaten.h"
#include "views/listenaufschub.h"
#include "views/tform1.h"

#include <vector>

namespace zsf {

// Everything one run holds: its records, the working database connection, the result
// containers of the standings engine, the main window's form model and the platform seams. The
// program entry creates one; tests create as many as they like.
struct Programmzustand {
    explicit Programmzustand(Plattform& p) : plattform(p) {}

    // Back to a run that has not started: every record and container as at construction, the
    // working database closed.
    void Zuruecksetzen() {
        zsfl_intdat = {};
        stammdaten = {};
        konfigstand = {};
        db.Schliessen();
        msch_tabellen.clear();
        merg_liste.clear();
        eerg_liste.clear();
        Form1 = HauptfensterAnlegen(0);
        aufschub = {};
    }

    Plattform& plattform;
    _zsfl_intdat zsfl_intdat{};
    _stammdaten stammdaten{};
    // The configuration file as this program last read or wrote it.
    Dateistand konfigstand;
    Datenbank db;
    MschTabellen msch_tabellen;
    std::vector<_merg_sortdaten> merg_liste;
    std::vector<_eerg_sortdaten> eerg_liste;
    TForm1 Form1 = HauptfensterAnlegen(0);
    Listenaufschub aufschub;
};

} // namespace zsf
