#include "app/cli/downloadbefehl.h"

#include "app/cli/befehle.h"
#include "download/downloadbefehl.h"
#include "platform/kopflose_plattform.h"
#include "qt/netz/qt_httpklient.h"
#include "storage/cp1252.h"
#include "storage/feldtext.h"
#include "storage/schreibsperre.h"
#include "zustand/programmstart.h"
#include "zustand/programmzustand.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <memory>

namespace zsf {
namespace {

volatile std::sig_atomic_t abbruchGewuenscht = 0;

extern "C" void AbbruchMerken(int) {
    abbruchGewuenscht = 1;
    std::signal(SIGINT, SIG_DFL); // a second Ctrl-C ends the program at once
}

// The network needs an application object; the tests may already have one.
std::unique_ptr<QCoreApplication> AnwendungSicherstellen() {
    if (QCoreApplication::instance() != nullptr)
        return nullptr;
    static int argc = 1;
    static char name[] = "zsf";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int DownloadBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe) {
    if (aufruf.argumente.size() > 1)
        return ausgabe.Fehler(Cp1252("Der Befehl download nimmt höchstens eine URL-Adresse."));
    std::optional<std::string> url;
    if (!aufruf.argumente.empty()) {
        url = Cp1252(aufruf.argumente[0]);
        if (url->size() >= sizeof(_stammdaten::url))
            return ausgabe.Fehler(Cp1252("Die URL-Adresse ist länger als 499 Zeichen."));
    }

    const auto sperre = ArbeitsverzeichnisSperren(aufruf, ausgabe);
    if (!sperre)
        return 1;
    const auto anwendung = AnwendungSicherstellen();
    QtHttpKlient http;
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler, http);
    Programmzustand z(kopflos.plattform());
    ProgrammStarten(z, aufruf.verzeichnis);
    const std::string konfiguriert = FeldLesen(z.stammdaten.url);
    if (url)
        FeldSchreiben(z.stammdaten.url, *url);

    abbruchGewuenscht = 0;
    const auto vorher = std::signal(SIGINT, AbbruchMerken);
    QTimer waechter;
    QObject::connect(&waechter, &QTimer::timeout, &waechter, [&] {
        if (abbruchGewuenscht)
            kopflos.fensterdialoge().Abbrechen();
    });
    waechter.start(100);
    const Befehlsausgang ausgang = DownloadF21Click(z);
    waechter.stop();
    std::signal(SIGINT, vorher);

    FeldSchreiben(z.stammdaten.url, konfiguriert);
    ProgrammBeenden(z);
    if (abbruchGewuenscht && ausgang == Befehlsausgang::Abgebrochen)
        return ausgabe.Fehler("Download abgebrochen");
    return ausgang == Befehlsausgang::Erfolg ? 0 : 1;
}

} // namespace zsf
