#pragma once

#include "print/druckauftrag.h"

namespace zsf {

class Druckflaeche;
struct Programmzustand;

// "Drucken F6": asks the print dialog for a printer and prints the active tab with its current
// choices; a cancelled dialog prints nothing.
void DruckenF61Click(Programmzustand& z);

// Prints the active tab with its current choices on `drucker`.
void AktivenReiterDrucken(Programmzustand& z, Druckflaeche& drucker);

// The print request for the active tab, from its controls and the view state.
_druckauftrag DruckauftragFuellen(const Programmzustand& z);

} // namespace zsf
