#include "netz/curl_httpklient.h"

#include "netz/curl_bibliothek.h"
#include "storage/cp1252.h"
#include "storage/sprintf.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>
#include <thread>

namespace zsf {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Longest single wait, so that Zwischendurch gets its turn about ten times a second even when
// nothing arrives.
constexpr milliseconds kTakt(100);

// More header than any server sends; far below curl's own limit of 300 KiB, so that an answer
// that outgrows it always ends here, with a reason of the program's own.
constexpr long long kHoechsteKopflaenge = 100 * 1024;

// Only called once the library is loaded.
const CurlBibliothek& Curl() {
    // Adresse loads the library before Head or GetASync send anything. Code that may run without
    // it, such as the destructor and Abort, first tests a handle that only a loaded library can
    // have made.
    return *CurlLaden();
}

struct UrlFreigeben {
    void operator()(CURLU* url) const { Curl().url_cleanup(url); }
};
using CurlUrl = std::unique_ptr<CURLU, UrlFreigeben>;

// An address as curl's URL parser takes it apart; nothing when it does not parse.
std::optional<CurlUrl> Zerlegen(const std::string& adresse) {
    CurlUrl url(Curl().url());
    if (!url || Curl().url_set(url.get(), CURLUPART_URL, adresse.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    return url;
}

std::string Teil(const CurlUrl& url, CURLUPart teil) {
    char* text = nullptr;
    // A part the address does not have is reported as an error and becomes an empty string. On
    // success the text belongs to the caller and has to go back through curl_free.
    if (Curl().url_get(url.get(), teil, &text, 0) != CURLUE_OK)
        return {};
    std::string ergebnis(text);
    Curl().free(text);
    return ergebnis;
}

std::string Teil(const std::string& adresse, CURLUPart teil) {
    const auto url = Zerlegen(adresse);
    return url ? Teil(*url, teil) : std::string();
}

bool HttpSchema(const std::string& schema) {
    return schema == "http" || schema == "https";
}

// An address typed by a person: spaces, non-ASCII letters and other characters an address may
// not carry are percent-encoded, as are percent signs that start no such code.
std::string Tolerant(std::string_view utf8) {
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string ergebnis;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // "a b%2Fc%zz" becomes "a%20b%2Fc%25zz": the space is encoded, "%2F" is a code already and
        // stays, "%zz" is none, so its percent sign is encoded. A percent sign with fewer than two
        // characters after it is encoded too.
        const bool kodieren =
            c <= 0x20 || c >= 0x7F ||
            std::string_view("\"<>\\^`{|}").find(c) != std::string::npos ||
            (c == '%' && !(i + 2 < utf8.size() && hex(utf8[i + 1]) && hex(utf8[i + 2])));
        ergebnis += kodieren ? Sprintf("%%%02X", c) : std::string(1, static_cast<char>(c));
    }
    return ergebnis;
}

// The address in curl's normal form when it is an HTTP or HTTPS address with a host.
std::optional<std::string> HttpAdresse(const std::string& text) {
    // With flags 0 curl does not guess a scheme, so an address typed without one does not parse
    // and is refused.
    const auto url = Zerlegen(text);
    if (!url || !HttpSchema(Teil(*url, CURLUPART_SCHEME)) || Teil(*url, CURLUPART_HOST).empty())
        return std::nullopt;
    return Teil(*url, CURLUPART_URL);
}

// A redirection is followed to HTTP or HTTPS addresses, but never from HTTPS down to HTTP.
bool Folgen(const std::string& von, const std::string& nach) {
    return HttpAdresse(nach) &&
           !(Teil(von, CURLUPART_SCHEME) == "https" && Teil(nach, CURLUPART_SCHEME) == "http");
}

// "HTTP/1.1 404 Not Found" -> "Not Found".
std::string Begruendung(const std::string& statuszeile) {
    const auto erstes = statuszeile.find(' ');
    // An HTTP/2 answer such as "HTTP/2 404" carries no reason and has no second space once
    // trimmed; the result is then empty.
    const auto zweites = erstes == std::string::npos ? erstes : statuszeile.find(' ', erstes + 1);
    return zweites == std::string::npos ? std::string() : statuszeile.substr(zweites + 1);
}

std::string Getrimmt(std::string text) {
    const auto leer = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), leer));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), leer).base(), text.end());
    return text;
}

} // namespace

CurlHttpKlient::CurlHttpKlient() = default;

// Ereignisse is cleared first so that no event reaches its receiver during destruction. The
// request goes before the multi handle it is attached to, and before the header list it still
// points to.
CurlHttpKlient::~CurlHttpKlient() {
    Ereignisse = nullptr;
    Abort();
    if (multi_ != nullptr)
        Curl().multi_cleanup(multi_);
    if (kopfzeilen_ != nullptr)
        Curl().slist_free_all(kopfzeilen_);
}

std::size_t CurlHttpKlient::KopfzeileAufnehmen(char* daten, std::size_t, std::size_t n,
                                               void* selbst) {
    auto& k = *static_cast<CurlHttpKlient*>(selbst);
    k.kopfbytes_ += static_cast<long long>(n);
    if (k.kopfbytes_ > kHoechsteKopflaenge)
        return 0; // curl ends the request with CURLE_WRITE_ERROR
    const std::string_view zeile(daten, n);
    if (zeile.starts_with("HTTP/")) {
        k.statuszeile_ = Getrimmt(std::string(zeile));
        k.kopfende_ = false;
    } else if (Getrimmt(std::string(zeile)).empty()) {
        k.kopfende_ = true;
        if (!k.beantwortet_) {
            // The periods of the body count from the end of the answer's header, once.
            k.beantwortet_ = true;
            k.PeriodeBeginnen();
        }
    }
    return n;
}

// Only stores the bytes; Lesen passes them on after multi_perform has returned. An event may call
// Abort, and a curl handle must not be cleaned up from within its own callback. eingetroffen_
// counts the whole request and is not reduced when the buffer is emptied.
std::size_t CurlHttpKlient::DatenAufnehmen(char* daten, std::size_t, std::size_t n, void* selbst) {
    auto& k = *static_cast<CurlHttpKlient*>(selbst);
    k.puffer_.append(daten, n);
    k.eingetroffen_ += static_cast<long long>(n);
    return n;
}

// Why a finished request failed, as the user is told.
std::string CurlHttpKlient::Grund(const Antwort& antwort) {
    using enum Fehlerart;
    if (antwort.status >= 400)
        return Statusgrund(antwort.status, Begruendung(antwort.statuszeile));
    const Fehlerart abgebrochen = antwort.kopfVollstaendig ? Beendet : OhneAntwortBeendet;
    switch (antwort.ergebnis) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return Grundtext(ServerUnbekannt);
    case CURLE_COULDNT_CONNECT:
        return Grundtext(antwort.systemfehler == ECONNREFUSED ? Abgelehnt : Unerreichbar);
    case CURLE_OK: // the header never ended
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return Grundtext(abgebrochen);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        if (antwort.systemfehler == ECONNRESET || antwort.systemfehler == EPIPE)
            return Grundtext(abgebrochen);
        // Without a system error over plain HTTP, curl itself refused what arrived (a chunked
        // body out of its framing); over HTTPS it may be the TLS layer as well.
        if (antwort.systemfehler == 0 && Teil(antwort.adresse, CURLUPART_SCHEME) == "http")
            return Grundtext(UngueltigeAntwort);
        return Grundtext(Gestoert);
    case CURLE_WRITE_ERROR: // only the header callback refuses, beyond kHoechsteKopflaenge
        return Grundtext(KopfZuGross);
    case CURLE_OUT_OF_MEMORY:
        // How curl refuses a header line longer than it takes (100 KiB).
        return Grundtext(antwort.kopfVollstaendig ? SpeicherVoll : KopfZuGross);
    case CURLE_UNSUPPORTED_PROTOCOL: // no status line (HTTP/0.9) or an unknown HTTP version
    case CURLE_WEIRD_SERVER_REPLY:   // such as a Content-Length that is no number
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_BAD_CONTENT_ENCODING:
        return Grundtext(UngueltigeAntwort);
    case CURLE_OPERATION_TIMEDOUT:
        return Grundtext(Zeitueberschreitung);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
        return Grundtext(SichereVerbindung);
    default:
        return Grundtext("libcurl", antwort.ergebnis);
    }
}

// Creates the multi handle on first use and keeps it for later requests, so curl can reuse open
// connections. The code here relies on Scheitern not returning: `adresse` is dereferenced right
// after the check.
std::string CurlHttpKlient::Adresse() {
    if (multi_ == nullptr && CurlLaden() != nullptr)
        multi_ = Curl().multi_init();
    if (multi_ == nullptr)
        Scheitern("libcurl fehlt");
    // The address is turned into UTF-8 before the encoding, so "ü" becomes "%C3%BC".
    const auto adresse = HttpAdresse(Tolerant(Utf8(URL)));
    if (!adresse)
        Scheitern("keine HTTP-Adresse");
    return *adresse;
}

void CurlHttpKlient::Senden(const std::string& ziel, bool kopf) {
    anfrage_ = Curl().easy_init();
    if (anfrage_ == nullptr)
        Scheitern("keine Verbindung");
    ++anfragenummer_;
    Curl().slist_free_all(kopfzeilen_);
    kopfzeilen_ = Curl().slist_append(nullptr, ("Accept: " + Accept).c_str());
    kopfzeilen_ = Curl().slist_append(kopfzeilen_, "Accept-Encoding: identity");
    Curl().easy_setopt(anfrage_, CURLOPT_URL, ziel.c_str());
    Curl().easy_setopt(anfrage_, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(anfrage_, CURLOPT_PROXY, "");
    Curl().easy_setopt(anfrage_, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(anfrage_, CURLOPT_NOBODY, kopf ? 1L : 0L);
    Curl().easy_setopt(anfrage_, CURLOPT_USERAGENT, Agent.c_str());
    Curl().easy_setopt(anfrage_, CURLOPT_HTTPHEADER, kopfzeilen_);
    Curl().easy_setopt(anfrage_, CURLOPT_HEADERFUNCTION, &CurlHttpKlient::KopfzeileAufnehmen);
    Curl().easy_setopt(anfrage_, CURLOPT_HEADERDATA, this);
    Curl().easy_setopt(anfrage_, CURLOPT_WRITEFUNCTION, &CurlHttpKlient::DatenAufnehmen);
    Curl().easy_setopt(anfrage_, CURLOPT_WRITEDATA, this);
    ziel_ = ziel;
    statuszeile_.clear();
    kopfbytes_ = 0;
    kopfende_ = false;
    puffer_.clear();
    fertig_ = false;
    ergebnis_ = CURLE_OK;
    abgebrochen_ = false;
    stillstand_.clear();
    beantwortet_ = false;
    eingetroffen_ = 0;
    PeriodeBeginnen();
    Curl().multi_add_handle(multi_, anfrage_);
}

void CurlHttpKlient::PeriodeBeginnen() {
    // The byte count at the start of the period; the difference to eingetroffen_ is what has
    // arrived within it.
    periodenstand_ = eingetroffen_;
    periodenende_ = steady_clock::now() + Ruhezeitlimit;
}

// Either grants another period or ends the request as finished without its unread data. ergebnis_
// stays CURLE_OK in that case, which is why KopfSenden and Beendet look at stillstand_ as well.
void CurlHttpKlient::RuhezeitUm() {
    if (RuhezeitUeberstanden()) {
        PeriodeBeginnen();
        return;
    }
    puffer_.clear();
    fertig_ = true;
}

// Lets curl move the running request on, waiting at most `hoechstens` for something to arrive.
void CurlHttpKlient::Schritt(milliseconds hoechstens) {
    // Rounded up, so that 0.4 ms left means waiting 1 ms and not spinning with a wait of 0.
    const auto bisPeriodenende =
        std::chrono::ceil<milliseconds>(periodenende_ - steady_clock::now());
    // With `hoechstens` at 250 ms and 30 ms left in the period the wait is 30 ms; with 5 s left it
    // is 100 ms, the limit of kTakt. A period already over gives a negative time, raised to 0.
    const auto warten = std::clamp(std::min(hoechstens, bisPeriodenende), milliseconds(0), kTakt);
    Curl().multi_poll(multi_, nullptr, 0, static_cast<int>(warten.count()), nullptr);
    int laufend = 0;
    // The header and data callbacks run inside this call.
    Curl().multi_perform(multi_, &laufend);
    int uebrig = 0;
    // Reads the queue until it is empty and takes the result only from the current request's
    // handle.
    while (const CURLMsg* nachricht = Curl().multi_info_read(multi_, &uebrig)) {
        if (nachricht->msg == CURLMSG_DONE && nachricht->easy_handle == anfrage_) {
            fertig_ = true;
            ergebnis_ = nachricht->data.result;
        }
    }
    // Checked after curl has worked, so data that came in during this step still counts, and a
    // request that just finished is not taken for stalled.
    if (!fertig_ && steady_clock::now() >= periodenende_)
        RuhezeitUm();
}

void CurlHttpKlient::Head() {
    Abort();
    angefragt_ = Adresse();
    std::string ziel = angefragt_;
    for (int umleitungen = 0;; ++umleitungen) {
        const Antwort fertig = KopfSenden(ziel);
        if (fertig.umleitung.empty()) {
            if (fertig.Gescheitert())
                Scheitern(Grund(fertig));
            docName_ = Dokumentname(fertig.adresse);
            return;
        }
        if (umleitungen == kHoechstensUmleitungen || !Folgen(ziel, fertig.umleitung))
            Scheitern(kUmleitungsgrund);
        ziel = fertig.umleitung;
    }
}

// One HEAD request, waited for here; meanwhile Zwischendurch may abort it.
CurlHttpKlient::Antwort CurlHttpKlient::KopfSenden(const std::string& ziel) {
    Senden(ziel, true);
    while (!fertig_ && !abgebrochen_) {
        Schritt(kTakt);
        // Not called once the answer is complete, so a finished request can no longer be aborted
        // from there.
        if (Zwischendurch && !fertig_)
            Zwischendurch();
    }
    // Abort has already released the handle, so this test must come before Loesen, which reads
    // from it.
    if (abgebrochen_)
        Scheitern("abgebrochen");
    // Released before the stall is reported, so that the failure leaves no handle behind.
    Antwort fertig = Loesen();
    if (!stillstand_.empty())
        Scheitern(stillstand_);
    return fertig;
}

// Returns as soon as the request is handed to curl; the caller has to keep calling Warten for it
// to move and for its events to come.
void CurlHttpKlient::GetASync() {
    Abort();
    AbrufBeginnen();
    angefragt_ = Adresse();
    Abrufen(angefragt_);
}

void CurlHttpKlient::Abrufen(const std::string& ziel) {
    Senden(ziel, false);
}

// Without a running request nothing changes, not even abgebrochen_. Otherwise the new number tells
// Warten and Lesen, when an event called this, that their request is gone. The handle must leave
// the multi handle before it is cleaned up.
void CurlHttpKlient::Abort() {
    if (anfrage_ == nullptr)
        return;
    Curl().multi_remove_handle(multi_, anfrage_);
    Curl().easy_cleanup(anfrage_);
    anfrage_ = nullptr;
    ++anfragenummer_;
    puffer_.clear();
    fertig_ = false;
    abgebrochen_ = true;
}

void CurlHttpKlient::Warten(milliseconds hoechstens) {
    if (anfrage_ == nullptr) {
        // Without a request there is nothing to poll, so this sleeps and a waiting loop does not
        // run at full speed.
        std::this_thread::sleep_for(std::min(hoechstens, kTakt));
    } else {
        Schritt(hoechstens);
        // Events raised in Lesen may abort the request or start another; fertig_ then no longer
        // speaks of this one, and Beendet must not run. Lesen comes first so that the last bytes
        // are passed on before the end is handled.
        const unsigned nummer = anfragenummer_;
        Lesen();
        if (nummer == anfragenummer_ && fertig_)
            Beendet();
    }
    if (Zwischendurch)
        Zwischendurch();
}

// An error answer's body is a page about the error, and a redirection's body is none of the
// document either.
bool CurlHttpKlient::Verworfen() const {
    long status = 0;
    char* umleitung = nullptr;
    Curl().easy_getinfo(anfrage_, CURLINFO_RESPONSE_CODE, &status);
    // Curl is not told to follow redirections, so it reports here where one would lead.
    Curl().easy_getinfo(anfrage_, CURLINFO_REDIRECT_URL, &umleitung);
    return status >= 400 || (umleitung != nullptr && *umleitung != '\0');
}

void CurlHttpKlient::Lesen() {
    if (puffer_.empty() || Verworfen()) {
        puffer_.clear();
        return;
    }
    // Taken out of the member first: an event may call Abort or start a new request, both of which
    // clear puffer_, while these bytes must stay valid. The clear afterwards is needed because a
    // moved-from string has no defined content.
    const std::string daten = std::move(puffer_);
    puffer_.clear();
    // Stays -1 when the server announced no length.
    curl_off_t laenge = -1;
    Curl().easy_getinfo(anfrage_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &laenge);
    const unsigned nummer = anfragenummer_;
    Beginnen(laenge);
    if (nummer != anfragenummer_)
        return; // aborted by the event
    Weitergeben(daten.data(), static_cast<long long>(daten.size()));
}

// Takes what the finished request answered and lets its handle go.
CurlHttpKlient::Antwort CurlHttpKlient::Loesen() {
    Antwort antwort;
    antwort.adresse = ziel_;
    antwort.statuszeile = statuszeile_;
    antwort.ergebnis = ergebnis_;
    antwort.kopfVollstaendig = kopfende_;
    char* umleitung = nullptr;
    curl_off_t laenge = -1;
    Curl().easy_getinfo(anfrage_, CURLINFO_RESPONSE_CODE, &antwort.status);
    Curl().easy_getinfo(anfrage_, CURLINFO_REDIRECT_URL, &umleitung);
    Curl().easy_getinfo(anfrage_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &laenge);
    Curl().easy_getinfo(anfrage_, CURLINFO_OS_ERRNO, &antwort.systemfehler);
    if (umleitung != nullptr && *umleitung != '\0' && antwort.status >= 300 && antwort.status < 400)
        antwort.umleitung = umleitung;
    antwort.laenge = laenge;
    Curl().multi_remove_handle(multi_, anfrage_);
    Curl().easy_cleanup(anfrage_);
    anfrage_ = nullptr;
    fertig_ = false;
    return antwort;
}

void CurlHttpKlient::Beendet() {
    const Antwort antwort = Loesen();
    if (stillstand_.empty() && !antwort.umleitung.empty()) {
        if (umleitungen_++ < kHoechstensUmleitungen && Folgen(antwort.adresse, antwort.umleitung))
            Abrufen(antwort.umleitung);
        else
            Fehlschlag(kUmleitungsgrund);
        return;
    }
    Abschliessen(
        antwort.Gescheitert(), [&antwort] { return Grund(antwort); }, antwort.laenge);
}

// The document as the address names it when no redirection happened, so that its spelling
// (percent-encoding included) is the one the address was given in.
std::string CurlHttpKlient::Dokumentname(const std::string& beantwortet) const {
    const std::string pfad = Teil(beantwortet, CURLUPART_PATH);
    if (pfad.empty() || pfad == "/")
        return {};
    // After a redirection the name comes from the address that answered: path "/a/b%20c.pdf" gives
    // "b%20c.pdf", and a path ending in "/" gives an empty name.
    if (beantwortet != angefragt_)
        return Cp1252(pfad.substr(pfad.rfind('/') + 1));
    // Query and fragment are cut off before the last slash is looked for; otherwise
    // "liste.pdf?ordner=x/y" would yield "y" and not "liste.pdf".
    const std::string adresse = URL.substr(0, URL.find_first_of("?#"));
    return adresse.substr(adresse.rfind('/') + 1);
}

} // namespace zsf
