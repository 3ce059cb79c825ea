/*
 * Plays HTTP requests from a script, without a network. GetASync turns `abruf` into a queue of
 * closures and returns at once; each Weiter, also reached through Warten, runs one of them, which
 * updates the counters and then fires its event. Head answers directly from a queue of its own.
 */
#include "platform/skript_httpklient.h"

#include <ostream>

namespace zsf {

bool SkriptHttpKlient::Weiter() {
    if (ereignisse_.empty())
        return false;
    // Taken out of the queue before it runs, because a handler may call Abort or GetASync, which
    // clear the queue and would destroy the closure while it executes.
    const auto ereignis = std::move(ereignisse_.front());
    ereignisse_.pop_front();
    ereignis();
    return true;
}

void SkriptHttpKlient::Head() {
    anfragen.push_back("HEAD " + URL);
    // Reset before the hook, so that only an Abort during this very request makes it throw.
    abgebrochen_ = false;
    if (waehrendHead)
        waehrendHead();
    if (abgebrochen_)
        throw HttpFehler("abgebrochen");
    // An address ending in "/daten/liste.zip?v=2" gives "liste.zip?v=2", which the last line cuts
    // to "liste.zip". Without a slash rfind gives npos, npos + 1 is 0, and the whole address is
    // taken.
    Kopfantwort antwort{URL.substr(URL.rfind('/') + 1)};
    if (!kopfantworten.empty()) {
        antwort = kopfantworten.front();
        kopfantworten.pop_front();
    }
    if (antwort.fehler) {
        Fehlergrund = "HTTP 404 Not Found";
        throw HttpFehler(Fehlergrund);
    }
    docName_ = antwort.docName.substr(0, antwort.docName.find('?'));
}

void SkriptHttpKlient::GetASync() {
    anfragen.push_back("GET " + URL);
    ereignisse_.clear();
    laenge_ = 0;
    empfangen_ = 0;
    abgerissen_ = false;
    if (abruf.ende == Ende::Fehlgeschlagen) {
        ereignisse_.push_back([this] {
            Fehlergrund = "HTTP 404 Not Found";
            Melden(&HttpEreignisse::RequestFailed);
        });
        return;
    }
    ereignisse_.push_back([this] {
        laenge_ = abruf.contentLength;
        Melden(&HttpEreignisse::DocBegin);
    });
    // Each piece is copied into its closure, while length and ending are read from `abruf` only
    // when their event runs.
    for (const auto& stueck : abruf.stuecke)
        ereignisse_.push_back([this, stueck] {
            if (RcvdStream != nullptr)
                RcvdStream->write(stueck.data(), static_cast<std::streamsize>(stueck.size()));
            empfangen_ += static_cast<long long>(stueck.size());
            Melden(&HttpEreignisse::DocData);
        });
    // A lost connection still ends with DocEnd; the flag is set first so that the handler can ask
    // Abgerissen.
    ereignisse_.push_back([this] {
        abgerissen_ = abruf.ende == Ende::Abgerissen;
        if (abruf.ende == Ende::Stillstand)
            Fehlergrund = "keine Antwort";
        Melden(abruf.ende == Ende::Stillstand ? &HttpEreignisse::RequestFailed
                                              : &HttpEreignisse::DocEnd);
    });
}

// Fires no event: the rest of a running GET just disappears, and Weiter then returns false.
void SkriptHttpKlient::Abort() {
    abgebrochen_ = true;
    ereignisse_.clear();
}

void SkriptHttpKlient::Melden(void (HttpEreignisse::*ereignis)()) {
    if (Ereignisse != nullptr)
        (Ereignisse->*ereignis)();
}

} // namespace zsf
