/*
 * Prepares the process for Qt in two steps around the application object. The runtime directory
 * has to be in the environment before that object exists; names, locale and translators follow
 * once it does.
 */
#include "qt/anwendung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cerrno>
#include <cstdlib>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zsf {

void LaufzeitverzeichnisSichern() {
#ifndef _WIN32
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    // Where Qt would look itself; made private when it is ours, else a fresh one.
    std::string verzeichnis = "/tmp/runtime-" + std::to_string(getuid());
    // An existing directory is no failure here; the checks that follow decide whether it may be
    // used.
    struct stat info {};
    if (mkdir(verzeichnis.c_str(), 0700) != 0 && errno != EEXIST)
        return;
    // lstat does not follow a symbolic link, so a link under this name fails the directory test
    // and a fresh directory is made.
    const bool unseres = lstat(verzeichnis.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
                         info.st_uid == getuid() && chmod(verzeichnis.c_str(), 0700) == 0;
    if (!unseres) {
        char vorlage[] = "/tmp/zsf-runtime-XXXXXX";
        if (mkdtemp(vorlage) == nullptr)
            return;
        verzeichnis = vorlage;
    }
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(verzeichnis));
#endif
}

void AnwendungEinrichten(QApplication& app) {
    QApplication::setApplicationName("Zsfergebnisse.exe");
    QGuiApplication::setDesktopFileName("zsfergebnisse");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString ort = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Each translator belongs to the application once installed; one whose catalogue does not load
    // is deleted at once.
    for (const char* katalog : {"qtbase_de", "qt_de"}) {
        auto* uebersetzung = new QTranslator(&app);
        if (uebersetzung->load(katalog, ort))
            QApplication::installTranslator(uebersetzung);
        else
            delete uebersetzung;
    }
}

} // namespace zsf
