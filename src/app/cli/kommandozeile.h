#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace zsf {

struct Aufruf;
struct Ausgabe;

using Befehl = std::function<int(const Aufruf&, const Ausgabe&)>;

// The command line `zsf`: runs one command and returns the exit status. `terminal` tells
// whether the output goes to a terminal. `drucken` runs the command drucken; without it, the
// print program beside this one is started with the same arguments.
int KommandozeileAusfuehren(const std::vector<std::string>& argumente, std::ostream& ausgabe,
                            std::ostream& fehler, bool terminal = false, Befehl drucken = {});

// A program's entry into the command line: the arguments after the program's name, standard
// output (binary, so that the texts keep their line ends) and standard error.
int KommandozeileStarten(int argc, char** argv, Befehl drucken = {});

} // namespace zsf
