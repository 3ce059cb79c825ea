/*
 * Runs the menu's download handler from the command line, under the write lock of the working
 * directory. An address given in the call takes the place of the configured one while the handler
 * runs. Ctrl-C only sets a flag, which the HTTP client's callback turns into a cancelled dialog.
 */
#include "app/cli/downloadbefehl.h"

#include "app/cli/befehle.h"
#include "download/downloadbefehl.h"
#include "netz/curl_httpklient.h"
#include "platform/kopflose_plattform.h"
#include "storage/cp1252.h"
#include "storage/feldtext.h"
#include "storage/schreibsperre.h"
#include "zustand/programmstart.h"
#include "zustand/programmzustand.h"

#include <csignal>

namespace zsf {
namespace {

volatile std::sig_atomic_t abbruchGewuenscht = 0;

extern "C" void AbbruchMerken(int) {
    abbruchGewuenscht = 1;
    std::signal(SIGINT, SIG_DFL); // a second Ctrl-C ends the program at once
}

} // namespace

int DownloadBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    if (aufruf.argumente.size() > 1)
        return ausgabe.Fehler(Cp1252("Der Befehl download nimmt höchstens eine URL-Adresse."));
    std::optional<std::string> url;
    if (!aufruf.argumente.empty()) {
        url = Cp1252(aufruf.argumente[0]);
        // The field also holds the terminating zero, so 500 bytes take 499 characters, counted
        // after the conversion to Windows-1252.
        if (url->size() >= sizeof(_stammdaten::url))
            return ausgabe.Fehler(Cp1252("Die URL-Adresse ist länger als 499 Zeichen."));
    }

    const auto sperre = ArbeitsverzeichnisSperren(aufruf, ausgabe);
    if (!sperre)
        return 1;
    CurlHttpKlient http;
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler, http);
    Programmzustand z(kopflos.plattform());
    ProgrammStarten(z, aufruf.verzeichnis);
    const std::string konfiguriert = FeldLesen(z.stammdaten.url);
    if (url)
        FeldSchreiben(z.stammdaten.url, *url);

    abbruchGewuenscht = 0;
    const auto vorher = std::signal(SIGINT, AbbruchMerken);
    http.Zwischendurch = [&] {
        if (abbruchGewuenscht)
            kopflos.fensterdialoge().Abbrechen();
    };
    const Befehlsausgang ausgang = DownloadF21Click(z);
    std::signal(SIGINT, vorher);

    // Put back before ProgrammBeenden, so that the program ends with the configured address in its
    // master data.
    FeldSchreiben(z.stammdaten.url, konfiguriert);
    ProgrammBeenden(z);
    // Both conditions are needed: a Ctrl-C that came too late to stop a successful download still
    // gives status 0.
    if (abbruchGewuenscht && ausgang == Befehlsausgang::Abgebrochen)
        return ausgabe.Fehler("Download abgebrochen");
    return ausgang == Befehlsausgang::Erfolg ? 0 : 1;
}

} // namespace zsf
