#pragma once

#include <string>
#include <vector>

namespace zsf {

struct Aufruf;
struct Ausgabe;
struct TForm1;

// The active tab as the screen shows it, as Windows-1252 lines: one comment line per visible
// control ("# " name, item index and selected text, tab-separated), then for each list a line
// with the captions of its shown columns and a line per row with those cells, tab-separated and
// as the list holds them; an empty line separates two lists. Control characters in the texts
// show as "¤".
std::vector<std::string> AnsichtZeilen(const TForm1& f);

// `zsf ansicht [Auswahl]`: makes the selection and prints the active tab.
int AnsichtBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);

} // namespace zsf
