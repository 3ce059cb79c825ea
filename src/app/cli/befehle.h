#pragma once

#include "app/cli/aufruf.h"

#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string_view>

namespace zsf {

class Schreibsperre;
struct Programmzustand;

// Output of the commands: Windows-1252 texts, written as UTF-8 or, with --cp1252, as they are.
// In UTF-8 the bytes that Windows-1252 leaves unassigned would become C1 controls: lines and
// messages show them as "¤". `terminal`: the output goes to a terminal.
struct Ausgabe {
    std::ostream& aus;
    std::ostream& fehler;
    bool cp1252;
    bool terminal;
    void Zeile(const std::string& text) const;
    int Fehler(const std::string& text) const; // prints the message, returns the exit status 1
    // A whole text with its own line ends, as the text commands write it, byte for byte. A
    // terminal would take the data's control characters for its own commands: there all but
    // tabs and line ends are replaced.
    void Text(const std::string& text) const;

private:
    std::string Gezeigt(const std::string& text) const;
};

// Refuses every option but `erlaubt`: the exit status after the message, or 0.
int NurOptionen(const Aufruf& aufruf, const Ausgabe& ausgabe,
                std::initializer_list<std::string_view> erlaubt);

// The program started read-only on the working directory, for the commands that read its data;
// false after the message when no data are imported there.
bool ArbeitsdatenLesen(const Aufruf& aufruf, const Ausgabe& ausgabe, Programmzustand& z);

// The discipline of `--disziplin N`, else the selected one, when the data hold it; otherwise
// nothing, the reason written to the error output.
std::optional<int> DisziplinDerOption(const Aufruf& aufruf, const Ausgabe& ausgabe,
                                      const Programmzustand& z);

// For commands that write the working directory as a whole: its write lock, waited for once at
// the start; null, after the message, when another program keeps it.
std::unique_ptr<Schreibsperre> ArbeitsverzeichnisSperren(const Aufruf& aufruf,
                                                         const Ausgabe& ausgabe);

int BeispielBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);
int EinlesenBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);
int SpeichernBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);
int InfoBefehl(const Aufruf& aufruf, const Ausgabe& ausgabe);

} // namespace zsf
