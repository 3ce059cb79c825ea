#pragma once

namespace zsf {

struct Aufruf;
struct Ausgabe;

// `zsf html ZIELORDNER [--verein NR]`: writes the static web pages of the season into the
// folder, or only those of one club, and names the folder and the number of pages.
int HtmlBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);

} // namespace zsf
