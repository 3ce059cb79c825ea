#pragma once

#include "platform/httpklient.h"

#include <string>

namespace zsf {

// What the HTTP clients that really transfer have in common, whatever library moves the bytes:
// the bookkeeping of the running request, the stall rule, redirections limited in number, and
// how a request ends in the events.
class UebertragenderHttpKlient : public HttpKlient {
public:
    std::string DocName() const override { return docName_; }
    long long ContentLength() const override { return laenge_; }
    long long RcvdCount() const override { return empfangen_; }
    bool Abgerissen() const override { return abgerissen_; }

protected:
    static constexpr int kHoechstensUmleitungen = 20;
    static constexpr const char* kUmleitungsgrund = "zu viele oder unsichere Umleitungen";

    // What made a request fail, named in the same words whichever library moved the bytes.
    enum class Fehlerart {
        ServerUnbekannt,     // the host name does not resolve
        Abgelehnt,           // nothing listens at the server's port
        Unerreichbar,        // no route to the server or its network
        OhneAntwortBeendet,  // closed or reset before a complete answer header
        Beendet,             // closed or reset after the answer header
        Gestoert,            // sending or receiving failed otherwise
        Zeitueberschreitung, // the library's own time limit ran out
        SichereVerbindung,   // TLS handshake, certificate or key
        KopfZuGross,         // the answer header outgrew what any server sends
        UngueltigeAntwort,   // no HTTP answer, or one that breaks its own framing
        SpeicherVoll,        // the library ran out of memory
    };
    static std::string Grundtext(Fehlerart art);
    // "HTTP 404 Not Found": the status and the server's own phrase for it (Windows-1252, without
    // blanks at its ends), cut to a bound and with its control characters replaced.
    static std::string Statusgrund(long status, const std::string& begruendung);
    // A failure of the library the program does not expect from an HTTP transfer.
    static std::string Grundtext(const char* bibliothek, int fehlernummer);

    [[noreturn]] void Scheitern(const std::string& grund);
    void Fehlschlag(const std::string& grund);
    void Melden(void (HttpEreignisse::*ereignis)());
    // A GET starts from nothing received and no redirection followed.
    void AbrufBeginnen();
    // At the end of a quiet-time period: true when the request may go on for another period (its
    // answer has begun and its body brought enough in this one); otherwise it has stalled, and
    // `stillstand_` says why.
    bool RuhezeitUeberstanden();
    // The answer's body has begun; `laenge` is the announced length, below 0 for none.
    void Beginnen(long long laenge);
    // Hands body bytes of the document on.
    void Weitergeben(const char* daten, long long anzahl);
    // The transfer has ended without a redirection to follow: its stall, its failure before any
    // byte of the body (`grund` tells why), or its end.
    template <typename Grund> void Abschliessen(bool fehler, Grund grund, long long laenge) {
        if (!stillstand_.empty())
            Fehlschlag(stillstand_);
        else if (fehler && empfangen_ == 0)
            Fehlschlag(grund());
        else {
            Beginnen(laenge);
            abgerissen_ = fehler;
            Melden(&HttpEreignisse::DocEnd);
        }
    }

    int umleitungen_ = 0; // followed so far by the running GET
    std::string docName_;
    long long laenge_ = 0;
    long long empfangen_ = 0;
    long long eingetroffen_ = 0;  // body bytes of the running request, whatever its answer
    long long periodenstand_ = 0; // eingetroffen_ when the quiet-time period began
    bool beantwortet_ = false;    // the running request's answer header has arrived
    bool begonnen_ = false;
    bool abgerissen_ = false;
    bool abgebrochen_ = false;
    std::string stillstand_; // why the running request was given up as stalled, if it was
};

} // namespace zsf
