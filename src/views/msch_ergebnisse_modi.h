#pragma once

#include <string>

namespace zsf {

struct ComboBox;
struct ListView;
struct Programmzustand;

// The three display modes of the team results tab, by the item index of its radio group.
enum MschErgAnzeige { kBegegnungen = 0, kRingschnitte = 1, kAufstellungen = 2 };

// The selector's entry at `index`; empty when there is none.
std::string AuswahlEintrag(const ComboBox& auswahl, int index);

// Sets captions, alignments and widths of the columns for the mode; what a mode leaves alone
// keeps the value an earlier mode gave it.
void MschErgSpaltenEinrichten(ListView& liste, int anzeige);

// Fill the list for round kampfindex + 1.
void BegegnungenFuellen(Programmzustand& z, int kampfindex, int disznr);
void RingschnitteFuellen(Programmzustand& z, int kampfindex, int disznr);
void AufstellungenFuellen(Programmzustand& z, int kampfindex, int disznr);

} // namespace zsf
