#pragma once

class QComboBox;

namespace zsf {

class Datenbank;

// A choice of the season's disciplines by name, each item with its number as data, the
// discipline `disznr` chosen (the first where there is none of that number).
QComboBox* DisziplinauswahlAnlegen(Datenbank& db, int disznr);

} // namespace zsf
