#pragma once

#include "print/drucklayout.h"

#include <string>
#include <vector>

namespace zsf {

struct Programmzustand;

inline constexpr const char* kDruckschrift = "Times New Roman";

// A column heading and the x where it starts.
struct Spaltenkopf {
    std::string text;
    int x = 0;
};

// The name of the discipline (`Bezeichnung`), empty when there is none.
std::string Disziplinname(const Programmzustand& z, int disznr);

// Starts a print job: title, orientation, pen width 2 and the printouts' font, then the layout
// from the page size that the orientation gives, then BeginDoc.
_drucklayout DruckjobBeginnen(Druckflaeche& d, const std::string& titel,
                              const Seitenvorgabe& vorgabe);

// The title line at the top of the page: district, discipline and season. Returns the y where
// the page's content may begin.
int TitelblockDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l, int disznr);

// The footer of the page: data date (or today's date), a rule, the competition director and
// the mark.
void FusszeileDrucken(const Programmzustand& z, Druckflaeche& d, const _drucklayout& l, int disznr);

// Column headings at y between two rules; returns the y of the first table row below them,
// with the table rows' font size set.
int SpaltenkopfDrucken(Druckflaeche& d, const _drucklayout& l, int y,
                       const std::vector<Spaltenkopf>& koepfe);

// "Blatt n von m" ending at the right edge, when there is a total.
void BlattnummerDrucken(Druckflaeche& d, const _drucklayout& l, int y, int gesamt);

// A rule across the page's width at y, from one unit left of the left margin to the right edge.
void QuerlinieDrucken(Druckflaeche& d, const _drucklayout& l, int y);

// A straight line with the pen.
void LinieDrucken(Druckflaeche& d, int x1, int y1, int x2, int y2);

// Today's date as day/month/year, "05/03/2014".
std::string HeutigesDatum();

} // namespace zsf
