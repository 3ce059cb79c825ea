#pragma once

#include "print/druckauftrag.h"
#include "print/drucklayout.h"

#include <string>

namespace zsf {

struct Programmzustand;

// The three contents of the team results printout, each starting at `oben` below the title
// block, with font size 14 set.
void BegegnungenDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l,
                        const _druckauftrag& a, int oben);
void MschRingschnitteDrucken(Programmzustand& z, Druckflaeche& d, const _drucklayout& l,
                             const _druckauftrag& a, int oben);
void AufstellungenDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l,
                          const _druckauftrag& a, int oben);

// A ring value of the team results printout.
std::string MschRingtext(const _druckauftrag& a, int zehntel);

} // namespace zsf
