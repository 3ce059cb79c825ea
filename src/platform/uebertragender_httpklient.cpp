/*
 * Keeps the counters of a running GET and turns its progress into events: DocBegin once, DocData
 * for each piece, then DocEnd or RequestFailed. A derived client calls AbrufBeginnen first,
 * Beginnen and Weitergeben as bytes arrive, and Abschliessen at the end.
 */
#include "platform/uebertragender_httpklient.h"

#include "storage/sprintf.h"

#include <ostream>

namespace zsf {

void UebertragenderHttpKlient::Scheitern(const std::string& grund) {
    Fehlergrund = grund;
    throw HttpFehler(grund);
}

// Unlike Scheitern, which throws, this reports through the event; the reason is stored first so
// that the handler can read it.
void UebertragenderHttpKlient::Fehlschlag(const std::string& grund) {
    Fehlergrund = grund;
    Melden(&HttpEreignisse::RequestFailed);
}

void UebertragenderHttpKlient::Melden(void (HttpEreignisse::*ereignis)()) {
    if (Ereignisse != nullptr)
        (Ereignisse->*ereignis)();
}

void UebertragenderHttpKlient::AbrufBeginnen() {
    laenge_ = 0;
    empfangen_ = 0;
    begonnen_ = false;
    abgerissen_ = false;
    umleitungen_ = 0;
}

// A body that drips slower than the rule has stalled, however steadily.
bool UebertragenderHttpKlient::RuhezeitUeberstanden() {
    // Only bytes since the period began count, and without an answer header no amount is enough.
    // periodenstand_ is not moved on here.
    const long long neu = eingetroffen_ - periodenstand_;
    if (beantwortet_ && neu >= kMindestbytesJeRuhezeit)
        return true;
    const long long sekunden = Ruhezeitlimit.count() / 1000;
    stillstand_ = neu == 0 ? Sprintf("keine Antwort innerhalb von %lld Sekunden", sekunden)
                           : Sprintf("weniger als 1 KiB in %lld Sekunden", sekunden);
    return false;
}

void UebertragenderHttpKlient::Beginnen(long long laenge) {
    // Abschliessen calls this again at the end, so an empty body also gets its DocBegin before
    // DocEnd, and others get no second one.
    if (begonnen_)
        return;
    begonnen_ = true;
    laenge_ = laenge >= 0 ? laenge : -1;
    Melden(&HttpEreignisse::DocBegin);
}

void UebertragenderHttpKlient::Weitergeben(const char* daten, long long anzahl) {
    if (RcvdStream != nullptr)
        RcvdStream->write(daten, anzahl);
    // Raised before the event, so a DocData handler sees a count that includes this piece.
    empfangen_ += anzahl;
    Melden(&HttpEreignisse::DocData);
}

} // namespace zsf
