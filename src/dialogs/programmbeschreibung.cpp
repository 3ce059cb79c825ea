/*
 * Supplies the fixed help text by converting one literal to Windows-1252 and then widening its
 * line ends for a Windows text control.
 */
#include "dialogs/programmbeschreibung.h"

#include "storage/cp1252.h"

namespace zsf {
namespace {

// A raw literal: line breaks, quotes and backslashes count exactly as typed, and a closing
// parenthesis directly followed by a double quote would end it. Its last sentence must stay on the
// closing line, or the result would gain a final line break.
constexpr const char* kBeschreibung = R"(Programmbeschreibung:
Zsfergebnisse zeigt die Ergebnisse der Zielstaffel-Rundenwettkämpfe an, legt sie im Windows-Zwischenspeicher ab oder druckt sie aus. Die Daten stammen aus einer Ergebnisdatei mit der Endung ".zsf", die der Wettkampfleiter mit seinem Verwaltungsprogramm erstellt.

Bedienung:
Datei->Öffnen: liest eine Ergebnisdatei (*.zsf) von einem Datenträger ein. Die bisherigen Daten werden dabei ersetzt.
Datei->Download F2: lädt die aktuelle Ergebnisdatei des Wettkampfleiters aus dem Internet und liest sie ein; die Funktionstaste F2 startet den Download direkt. Die Adresse steht unter Einstellungen->URL.
Datei->Speichern unter: speichert die eingelesenen Daten als Ergebnisdatei, etwa um sie weiterzugeben.
Datei->Programm beenden: beendet das Programm. Die Daten bleiben erhalten und stehen beim nächsten Start auch ohne Internet-Verbindung zur Verfügung.
Drucken F6: druckt die gerade angezeigten Ergebnisse; die Funktionstaste F6 wirkt ebenso.
Zwischenspeicher F4: legt die angezeigten Ergebnisse als Text im Windows-Zwischenspeicher ab, von wo sie in eine Textverarbeitung oder Tabellenkalkulation eingefügt werden können; die Funktionstaste F4 wirkt ebenso.
Einstellungen: unter "Schriftgröße" wird die Schriftgröße der Ergebnislisten gewählt, unter "URL" die Internet-Adresse der Ergebnisdatei für den Download.

Die Disziplin wird in der Auswahlliste oben links gewählt, die Ansicht über die Registerkarten: Mannschaftstabellen, Mannschaftsergebnisse, Einzelergebnisse, Klassenergebnisse und Vereinsergebnisse. Auf jeder Karte lassen sich Durchgang, Klasse und weitere Eingrenzungen einstellen.

Alle angezeigten Daten sind vorläufig und ohne Gewähr. Fehler bitte dem zuständigen Wettkampfleiter melden.)";

} // namespace

std::string Programmbeschreibung() {
    std::string text;
    // Converting first leaves one byte per character, so the loop can copy byte by byte.
    for (const char c : Cp1252(kBeschreibung)) {
        // Puts the carriage return before the line feed that is copied next: "a\nb" becomes
        // "a\r\nb".
        if (c == '\n')
            text += '\r';
        text += c;
    }
    return text;
}

} // namespace zsf
