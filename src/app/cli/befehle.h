#pragma once

#include "app/cli/aufruf.h"

#include <iosfwd>
#include <memory>

namespace zsf {

class Schreibsperre;

// Output of the commands: Windows-1252 texts, written as UTF-8 or, with --cp1252, as they are.
// `terminal`: the output goes to a terminal.
struct Ausgabe {
    std::ostream& aus;
    std::ostream& fehler;
    bool cp1252;
    bool terminal;
    void Zeile(const std::string& text) const;
    int Fehler(const std::string& text) const; // prints the message, returns the exit status 1
};

// For commands that write the working directory as a whole: its write lock, waited for once at
// the start; null, after the message, when another program keeps it.
std::unique_ptr<Schreibsperre> ArbeitsverzeichnisSperren(const Aufruf& aufruf,
                                                         const Ausgabe& ausgabe);

int BeispielBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);
int EinlesenBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);
int SpeichernBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);
int InfoBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);

} // namespace zsf
