/*
 * Keeps the books of a running HTTP transfer and turns its course into events. A deriving client
 * calls AbrufBeginnen for a GET, then Beginnen and Weitergeben as the body arrives, asks
 * RuhezeitUeberstanden at the end of a quiet-time period and finishes with Abschliessen, which
 * chooses between RequestFailed and DocEnd.
 */
#include "platform/uebertragender_httpklient.h"

#include "storage/cp1252.h"
#include "storage/sprintf.h"
#include "storage/steuerzeichen.h"
#include "storage/textkuerzung.h"

#include <ostream>

namespace zsf {

// Only the texts with umlauts go through Cp1252; plain ASCII has the same bytes in both encodings.
std::string UebertragenderHttpKlient::Grundtext(Fehlerart art) {
    switch (art) {
    case Fehlerart::ServerUnbekannt:
        return "Server nicht gefunden";
    case Fehlerart::Abgelehnt:
        return "Verbindung vom Server abgelehnt";
    case Fehlerart::Unerreichbar:
        return "Server nicht erreichbar";
    case Fehlerart::OhneAntwortBeendet:
        return Cp1252("Verbindung vom Server ohne vollständige Antwort beendet");
    case Fehlerart::Beendet:
        return "Verbindung vom Server beendet";
    case Fehlerart::Gestoert:
        return Cp1252("Verbindung zum Server gestört");
    case Fehlerart::Zeitueberschreitung:
        return Cp1252("Zeitüberschreitung");
    case Fehlerart::SichereVerbindung:
        return "sichere Verbindung gescheitert";
    case Fehlerart::KopfZuGross:
        return Cp1252("Kopfzeilen der Antwort zu groß");
    case Fehlerart::UngueltigeAntwort:
        return Cp1252("ungültige Antwort des Servers");
    case Fehlerart::SpeicherVoll:
        return "zu wenig Arbeitsspeicher";
    }
    return {};
}

std::string UebertragenderHttpKlient::Grundtext(const char* bibliothek, int fehlernummer) {
    return Cp1252(Sprintf("Übertragungsfehler (%s-Fehler %d)", bibliothek, fehlernummer));
}

std::string UebertragenderHttpKlient::Statusgrund(long status, const std::string& begruendung) {
    auto grund = Sprintf("HTTP %ld", status);
    // An answer without a phrase, as in HTTP/2, gives just "HTTP 404" with no blank at its end.
    if (!begruendung.empty())
        grund += " " + SteuerzeichenErsetzen(begruendung);
    return TextBegrenzen(std::move(grund));
}

void UebertragenderHttpKlient::Scheitern(const std::string& grund) {
    Fehlergrund = grund;
    throw HttpFehler(grund);
}

void UebertragenderHttpKlient::Fehlschlag(const std::string& grund) {
    // Set before the event, so that a handler can already read the reason.
    Fehlergrund = grund;
    Melden(&HttpEreignisse::RequestFailed);
}

void UebertragenderHttpKlient::Melden(void (HttpEreignisse::*ereignis)()) {
    if (Ereignisse != nullptr)
        (Ereignisse->*ereignis)();
}

// Leaves `stillstand_` as it is: a text remaining there would make Abschliessen report the new
// request as stalled.
void UebertragenderHttpKlient::AbrufBeginnen() {
    laenge_ = 0;
    empfangen_ = 0;
    begonnen_ = false;
    abgerissen_ = false;
    umleitungen_ = 0;
}

// A body that drips slower than the rule has stalled, however steadily.
bool UebertragenderHttpKlient::RuhezeitUeberstanden() {
    // `periodenstand_` is not moved on here; unless the caller does so, the next period counts
    // these bytes again.
    const long long neu = eingetroffen_ - periodenstand_;
    if (beantwortet_ && neu >= kMindestbytesJeRuhezeit)
        return true;
    const long long sekunden = Ruhezeitlimit.count() / 1000;
    stillstand_ = neu == 0 ? Sprintf("keine Antwort innerhalb von %lld Sekunden", sekunden)
                           : Sprintf("weniger als 1 KiB in %lld Sekunden", sekunden);
    return false;
}

void UebertragenderHttpKlient::Beginnen(long long laenge) {
    // Abschliessen calls this too, so that a document without body bytes still gets DocBegin
    // before DocEnd; the flag keeps it to one per GET.
    if (begonnen_)
        return;
    begonnen_ = true;
    laenge_ = laenge >= 0 ? laenge : -1;
    Melden(&HttpEreignisse::DocBegin);
}

void UebertragenderHttpKlient::Weitergeben(const char* daten, long long anzahl) {
    if (RcvdStream != nullptr)
        RcvdStream->write(daten, anzahl);
    // Counted before the event, so that RcvdCount() already includes this piece when the handler
    // asks.
    empfangen_ += anzahl;
    Melden(&HttpEreignisse::DocData);
}

} // namespace zsf
