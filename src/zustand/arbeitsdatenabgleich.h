#pragma once

namespace zsf {

struct Programmzustand;

// Another program may import into the same working directory while this one runs (a timer
// running "zsf download" while the window is open). These keep a running program in step.

// Takes the competition record the working database holds, where it holds one: the record and
// district name of the import that wrote the database.
void AbgelegteWettkampfdatenAnwenden(Programmzustand& z);

// True when another program has replaced the working database, or written the configuration,
// since this program last read or wrote them.
bool ArbeitsdatenErsetzt(const Programmzustand& z);

// Reads what another program replaced: the working database is opened anew, and a newer
// configuration's import (district name, directory, competition record) is taken; this
// program's own settings stay. True when there is new data to show; false when only the
// configuration was written again with the same import.
bool ArbeitsdatenNeuLaden(Programmzustand& z);

} // namespace zsf
