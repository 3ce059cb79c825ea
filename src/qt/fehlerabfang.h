#pragma once

#include <functional>

namespace zsf {

class Meldungen;

// Runs a command of a window; an error that escapes it is shown in a box ("Fehler") and the
// program goes on.
void FehlerAbfangen(Meldungen& meldungen, const std::function<void()>& befehl);

} // namespace zsf
