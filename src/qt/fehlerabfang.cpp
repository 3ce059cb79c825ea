/*
 * Turns a std::exception from a command into a message box; anything else thrown passes through to
 * the caller.
 */
#include "qt/fehlerabfang.h"

#include "platform/meldungen.h"

#include <exception>

namespace zsf {

void FehlerAbfangen(Meldungen& meldungen, const std::function<void()>& befehl) {
    try {
        befehl();
    } catch (const std::exception& e) {
        meldungen.Zeigen(e.what(), "Fehler", Meldungssymbol::Fehler, Meldungsknoepfe::Ok);
    }
}

} // namespace zsf
