#pragma once

namespace zsf {

struct Aufruf;
struct Ausgabe;

// `zsf text [Auswahl]`: makes the selection as `zsf ansicht` does and writes the clipboard text
// of the active tab as "Zwischenspeicher F4" builds it, line ends "\r\n" included. On a
// terminal, control characters other than tab and line ends show as "¤".
int TextBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);

} // namespace zsf
