#pragma once

namespace zsf {

struct Aufruf;
struct Ausgabe;

// `zsf ics ZIELDATEI [--disziplin N] [--klasse NAME | --verein NR]`: writes the match dates of
// the discipline's classes, of one class or of one club as an iCalendar file.
int IcsBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);

} // namespace zsf
