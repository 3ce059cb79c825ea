#pragma once

#include <set>
#include <string>

namespace zsf {

struct Aufruf;
struct Ausgabe;
struct Programmzustand;

// The common start of the commands that work on a tab: the call may carry the selection
// options and `weitereOptionen`, no further arguments; the program starts read-only in `z` and
// makes the selection. 0 when the tab is ready, otherwise the exit status after the message.
int AuswahlBefehlStarten(const Aufruf& aufruf, const Ausgabe& ausgabe,
                         const std::set<std::string>& weitereOptionen, Programmzustand& z);

} // namespace zsf
