#pragma once

#include "platform/httpklient.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zsf {

// The HTTP client of the tests: answers HEAD requests as queued (by default with the name the
// address ends with) and plays a scripted GET, one event per call of Weiter().
class SkriptHttpKlient : public HttpKlient {
public:
    struct Kopfantwort {
        std::string docName;
        bool fehler = false; // the request fails (status 404, no connection)
    };
    enum class Ende {
        Vollstaendig,   // the body has arrived as announced
        Abgerissen,     // the connection was lost after the pieces
        Fehlgeschlagen, // the request fails before any piece (status 404, lost connection)
        Stillstand,     // after the pieces nothing more arrives within the quiet-time limit
    };
    struct Abruf {
        long long contentLength = 0; // 0: no length announced
        std::vector<std::string> stuecke;
        Ende ende = Ende::Vollstaendig;
    };

    std::deque<Kopfantwort> kopfantworten;
    Abruf abruf;
    // Runs while a HEAD request waits, as the user may act meanwhile.
    std::function<void()> waehrendHead;

    // "HEAD <URL>" and "GET <URL>" for every request sent.
    std::vector<std::string> anfragen;

    // Delivers the next event of the running GET; false when none is left.
    bool Weiter();

    void Head() override;
    void GetASync() override;
    void Abort() override;
    void Warten(std::chrono::milliseconds) override { Weiter(); }
    std::string DocName() const override { return docName_; }
    long long ContentLength() const override { return laenge_; }
    long long RcvdCount() const override { return empfangen_; }
    bool Abgerissen() const override { return abgerissen_; }

private:
    void Melden(void (HttpEreignisse::*ereignis)());

    std::deque<std::function<void()>> ereignisse_;
    std::string docName_;
    long long laenge_ = 0;
    long long empfangen_ = 0;
    bool abgerissen_ = false;
    bool abgebrochen_ = false;
};

} // namespace zsf
