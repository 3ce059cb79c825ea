#pragma once

#include "app/cli/aufruf.h"

#include <optional>
#include <string>

namespace zsf {

struct Programmzustand;

// What a selection on the command line chooses, as a user would on the main window.
struct Auswahl {
    std::optional<long long> disziplin;
    std::optional<long long> tab;
    std::optional<long long> anzeige;
    std::optional<std::string> klasse;  // Windows-1252
    std::optional<long long> durchgang; // 1-based
    std::optional<long long> verein;    // club number
    std::optional<long long> filter;
    std::optional<long long> minErg;
    std::optional<std::string> minRinge; // typed into the edit key by key, Windows-1252
};

// True for the options a selection is made of.
bool IstAuswahloption(const std::string& option);

// The selection options of a call; nothing with a German message when a value is malformed.
std::optional<Auswahl> AuswahlLesen(const Aufruf& aufruf, std::string& fehler);

// Shows the main window for the chosen discipline, activates the chosen tab and makes the other
// choices through the tab's own controls and handlers, top to bottom as on the window. False
// with a German message when the window does not offer a choice. Writes nothing to the database.
bool AuswahlTreffen(Programmzustand& z, const Auswahl& auswahl, std::string& fehler);

enum class Auswahlausgang { Getroffen, Fehler, Nachspielen };

// Makes the same choices as AuswahlTreffen on a program just started, but lets only the last
// choice fill the lists: the views of the choices before it are seen by nobody. Nachspielen when
// a result container or list the active tab reads was left as a view of an earlier choice would
// have filled it: the selection must then be replayed with AuswahlTreffen on a fresh start.
Auswahlausgang AuswahlDirektTreffen(Programmzustand& z, const Auswahl& auswahl,
                                    std::string& fehler);

// Makes the choices of a selection but the discipline on the main window as it stands, as a
// user goes on from what the window shows: the tab first, then its controls top to bottom.
bool AuswahlAendern(Programmzustand& z, const Auswahl& auswahl, std::string& fehler);

} // namespace zsf
