/*
 * Prints the active tab into a PDF, or hands the call over to the separate print program beside
 * this executable. DruckenBefehl makes the selection and runs the window's print handler on a
 * surface that the caller's Grafikschreiber provides.
 */
#include "app/cli/drucken.h"

#include "app/cli/auswahlbefehl.h"
#include "app/cli/befehle.h"
#include "platform/eigenes_programm.h"
#include "platform/kopflose_plattform.h"
#include "print/drucken_befehl.h"
#include "storage/cp1252.h"
#include "storage/intdat.h"
#include "zustand/programmzustand.h"

#include <filesystem>
#include <ostream>

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace zsf {
namespace {

#ifdef _WIN32
// _spawnv joins the arguments into one command line that the started program splits again;
// unquoted, "Kreisliga A" would arrive as two arguments.
std::string Angefuehrt(const std::string& argument) {
    std::string ergebnis = "\"";
    for (const char c : argument)
        ergebnis += c == '"' ? std::string("\\\"") : std::string(1, c);
    return ergebnis + "\"";
}
#endif

} // namespace

int DruckprogrammStarten(const std::vector<std::string>& argumente, const Ausgabe& ausgabe) {
    auto programm = EigenesProgramm().parent_path() / kDruckprogramm;
#ifdef _WIN32
    programm += ".exe";
#endif
    std::vector<std::string> texte = {programm.string()};
    texte.insert(texte.end(), argumente.begin(), argumente.end());
    // execv replaces the process without writing out stream buffers, so pending output would be
    // lost.
    ausgabe.aus.flush();
    ausgabe.fehler.flush();
#ifdef _WIN32
    for (auto& text : texte)
        text = Angefuehrt(text);
#endif
    // These pointers refer into `texte`, which must not change from here on; the quoting therefore
    // comes earlier.
    std::vector<const char*> argv;
    for (const auto& text : texte)
        argv.push_back(text.c_str());
    argv.push_back(nullptr);
#ifdef _WIN32
    const intptr_t status = _spawnv(_P_WAIT, programm.string().c_str(), argv.data());
    if (status >= 0)
        return static_cast<int>(status);
#else
    // Returns only on failure. On success the print program takes over this process, and its exit
    // status becomes the command's.
    execv(programm.c_str(), const_cast<char* const*>(argv.data()));
#endif
    return ausgabe.Fehler(Cp1252("Das Druckprogramm ") + PfadText(programm) +
                          Cp1252(" lässt sich nicht starten."));
}

int DruckenBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe, const Grafikschreiber& grafik) {
    const auto datei = aufruf.optionen.find("--pdf");
    if (datei == aufruf.optionen.end())
        return ausgabe.Fehler(Cp1252("Der Befehl drucken braucht --pdf DATEI.pdf."));
    KopflosePlattform kopflos(ausgabe.aus, ausgabe.fehler);
    Programmzustand z(kopflos.plattform());
    if (const int status = AuswahlBefehlStarten(aufruf, ausgabe, {"--pdf"}, z); status != 0)
        return status;
    // The surface is handed over only inside this callback, so the handler must run here, after
    // the platform has been given the surface.
    return grafik.pdf(datei->second, ausgabe, [&](Druckflaeche& flaeche) {
        kopflos.DruckflaecheVorgeben(&flaeche);
        DruckenF61Click(z);
    });
}

} // namespace zsf
