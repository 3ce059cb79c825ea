#pragma once

namespace zsf {

struct Aufruf;
struct Ausgabe;

// `zsf html ZIELORDNER [--verein NR] [--namen kurz] [--auslassen DATEI] [--nicht-indizieren]`:
// writes the static web pages of the season into the folder, or only those of one club, and
// names the folder and the number of pages. The other options are Veroeffentlichungsregeln; the
// list of left-out pass numbers is read before anything is written.
int HtmlBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);

} // namespace zsf
