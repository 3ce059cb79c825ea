#pragma once

#include "platform/uebertragender_httpklient.h"

#include <chrono>
#include <curl/curl.h>
#include <functional>
#include <string>

namespace zsf {

// The HTTP client of the command line, on libcurl: HTTP and HTTPS, no proxy, peers verified,
// redirections followed (but never from HTTPS to HTTP), bodies taken as sent. It follows
// redirections itself, request by request, as the window's client does, and gives the same
// reasons for the same failures. Its requests make progress only inside Head and Warten.
class CurlHttpKlient : public UebertragenderHttpKlient {
public:
    CurlHttpKlient();
    ~CurlHttpKlient() override;
    CurlHttpKlient(const CurlHttpKlient&) = delete;
    CurlHttpKlient& operator=(const CurlHttpKlient&) = delete;

    // Called about ten times a second while Head or Warten waits, as the user may act meanwhile
    // (a Ctrl-C that cancels the download).
    std::function<void()> Zwischendurch;

    void Head() override;
    void GetASync() override;
    void Abort() override;
    void Warten(std::chrono::milliseconds hoechstens) override;

private:
    // What a finished request answered, taken before its handle goes.
    struct Antwort {
        std::string adresse;
        long status = 0;
        std::string statuszeile;
        std::string umleitung; // where it redirects to; empty when it does not
        long long laenge = -1;
        CURLcode ergebnis = CURLE_OK;
        long systemfehler = 0;
        bool kopfVollstaendig = false; // the answer header ended with its empty line

        // curl takes an answer whose header never ended as it is; it is cut short.
        bool Gescheitert() const {
            return ergebnis != CURLE_OK || !kopfVollstaendig || status >= 400;
        }
    };

    static std::size_t KopfzeileAufnehmen(char* daten, std::size_t, std::size_t n, void* selbst);
    static std::size_t DatenAufnehmen(char* daten, std::size_t, std::size_t n, void* selbst);

    static std::string Grund(const Antwort& antwort);
    std::string Adresse();
    void Senden(const std::string& ziel, bool kopf);
    Antwort KopfSenden(const std::string& ziel);
    void Abrufen(const std::string& ziel);
    void Schritt(std::chrono::milliseconds hoechstens);
    void RuhezeitUm();
    void PeriodeBeginnen();
    bool Verworfen() const; // the running answer's body is not the document
    void Lesen();
    void Beendet();
    Antwort Loesen();
    std::string Dokumentname(const std::string& beantwortet) const;

    CURLM* multi_ = nullptr;
    CURL* anfrage_ = nullptr; // the running request
    curl_slist* kopfzeilen_ = nullptr;
    unsigned anfragenummer_ = 0; // counts the requests, so that an abort by an event shows
    std::string ziel_;           // the address of the running request
    std::string angefragt_;      // the address asked for, before redirections
    std::string statuszeile_;    // of the running request's answer
    long long kopfbytes_ = 0;    // of the running request's answer headers, interim ones too
    bool kopfende_ = false;      // the running answer's header has ended
    std::string puffer_;         // body bytes arrived and not handed on yet
    bool fertig_ = false;        // the running request has ended
    CURLcode ergebnis_ = CURLE_OK;
    std::chrono::steady_clock::time_point periodenende_;
};

} // namespace zsf
