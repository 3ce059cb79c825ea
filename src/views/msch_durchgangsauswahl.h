#pragma once

namespace zsf {

struct ComboBox;

// Offers the rounds "1" to `durchgaenge` and selects round index `kampfindex`, or nothing when
// the index is outside the list.
void DurchgangsauswahlFuellen(ComboBox& auswahl, int durchgaenge, int kampfindex);

} // namespace zsf
