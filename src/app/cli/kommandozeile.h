#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace zsf {

class Druckflaeche;
class Zeichenflaeche;
struct Aufruf;
struct Ausgabe;

using Befehl = std::function<int(const Aufruf&, const Ausgabe&)>;

// Writes what `drucken` prints into the PDF file `datei`: 0, or the exit status after the
// message.
using PdfSchreiber = std::function<int(const std::filesystem::path& datei, const Ausgabe&,
                                       const std::function<void(Druckflaeche&)>& drucken)>;

// Writes what `zeichnen` draws on a canvas of `breite` × `hoehe` units into the SVG file
// `datei`: 0, or the exit status after the message.
using SvgSchreiber =
    std::function<int(const std::filesystem::path& datei, const Ausgabe&, int breite, int hoehe,
                      const std::function<void(Zeichenflaeche&)>& zeichnen)>;

// What the print program lends the command line to write PDF and SVG files with Qt.
struct Grafikschreiber {
    PdfSchreiber pdf;
    SvgSchreiber svg;
};

// The command line `zsf`: runs one command and returns the exit status. `terminal` tells
// whether the output goes to a terminal. Commands that write a PDF or SVG file write it with
// `grafik`; without it, the print program beside this one is started with the same arguments.
int KommandozeileAusfuehren(const std::vector<std::string>& argumente, std::ostream& ausgabe,
                            std::ostream& fehler, bool terminal = false,
                            Grafikschreiber grafik = {});

// A program's entry into the command line: the arguments after the program's name, standard
// output (binary, so that the texts keep their line ends) and standard error.
int KommandozeileStarten(int argc, char** argv, Grafikschreiber grafik = {});

} // namespace zsf
