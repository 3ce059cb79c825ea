/*
 * Carries out a selection the way a user would in the window: it sets a control of the form and
 * calls the handler belonging to it. AuswahlLesen only parses the options. AuswahlTreffen and
 * AuswahlDirektTreffen show the discipline and then make the other choices in a fixed order, while
 * AuswahlAendern leaves the discipline alone. The first choice that fails ends the selection with
 * a message in `fehler`; those made before it are not undone. The direct way postpones the filling
 * of lists through z.aufschub and reports whether one that is read remained open.
 */
#include "app/cli/auswahl.h"

#include "storage/cp1252.h"
#include "storage/datenbank.h"
#include "storage/lesetransaktion.h"
#include "storage/sprintf.h"
#include "views/einzel_ergebnisse_anzeigen.h"
#include "views/klassen_ergebnisse_anzeigen.h"
#include "views/msch_ergebnisse_anzeigen.h"
#include "views/msch_tabellen_anzeigen.h"
#include "views/rahmen.h"
#include "views/vereins_ergebnisse_anzeigen.h"
#include "zustand/programmzustand.h"

#include <set>

namespace zsf {
namespace {

using Handler = void (*)(Programmzustand&);

// Holds a pointer to a member instead of an address, so one static table serves any form.
template <typename Element> struct Steuerung {
    Element TForm1::*element = nullptr; // nullptr: the tab has no such control
    Handler handler = nullptr;
};

// The controls of a tab that a selection sets, each with the handler the window calls.
struct Reitersteuerungen {
    Steuerung<RadioGroup> anzeige;
    Steuerung<ComboBox> klasse;
    Steuerung<ComboBox> durchgang;
    Steuerung<ComboBox> verein;
    Steuerung<ComboBox> filter;
    Steuerung<ComboBox> minErg;
    Steuerung<Edit> minRinge; // its handler runs when the edit loses the focus
    // Set only where minRinge is set too; Eintippen calls it after Erreichbar has ruled out a tab
    // without the edit.
    void (*tastendruck)(Programmzustand&, char&) = nullptr;
};

// The entries stand in page order and are indexed unchecked, so `reiter` must be 0 to 4. What a
// tab leaves out stays nullptr, and the option is refused there. On the first tab the round option
// works on ComboBoxSortart.
const Reitersteuerungen& Steuerungen(int reiter) {
    static const Reitersteuerungen kReiter[] = {
        {.anzeige = {&TForm1::RadioGroup1, RadioGroup1Click},
         .durchgang = {&TForm1::ComboBoxSortart, ComboBoxSortartChange}},
        {.anzeige = {&TForm1::RadioGroupMschErgSortart, RadioGroupMschErgSortartClick},
         .klasse = {&TForm1::ComboBoxMklRingErg, ComboBoxMklRingErgChange},
         .durchgang = {&TForm1::ComboBoxDurchgangnr, ComboBoxDurchgangnrChange}},
        {.anzeige = {&TForm1::RadioGroup2, RadioGroup2Click},
         .klasse = {&TForm1::ComboBoxMklEErg, ComboBoxMklEErgChange},
         .durchgang = {&TForm1::ComboBoxDgnr, ComboBoxDgnrChange},
         .minErg = {&TForm1::ComboBoxMinErgAnz, ComboBoxMinErgAnzChange},
         .minRinge = {&TForm1::EditMinErgRinge, EditMinErgRingeExit},
         .tastendruck = EditMinErgRingeKeyPress},
        {.anzeige = {&TForm1::RadioGroupKlergSortart, RadioGroupKlergSortartClick},
         .klasse = {&TForm1::ComboBoxMklKlerg, ComboBoxMklKlergChange},
         .durchgang = {&TForm1::ComboBoxDgnrKlerg, ComboBoxDgnrKlergChange},
         .minErg = {&TForm1::ComboBoxMinErgAnzKl, ComboBoxMinErgAnzKlChange}},
        {.verein = {&TForm1::ComboBoxVrVereine, ComboBoxVrVereineChange},
         .filter = {&TForm1::ComboBoxVrEa, ComboBoxVrEaChange}},
    };
    return kReiter[reiter];
}

// A combo box has to be visible as well as enabled; for the other two kinds of control, enabled is
// enough.
bool Bedienbar(const ComboBox& c) {
    return c.Visible && c.Enabled;
}
bool Bedienbar(const RadioGroup& g) {
    return g.Enabled;
}
bool Bedienbar(const Edit& e) {
    return e.Enabled;
}

// A choice on the active tab: the control must be there and usable, as for a user.
class Waehler {
public:
    Waehler(Programmzustand& z, std::string& fehler) : z_(z), fehler_(fehler) {}

    template <typename Element>
    Element* Erreichbar(const Steuerung<Element>& s, const char* option) {
        if (s.element == nullptr) {
            Fehler(Sprintf("Die Option %s gibt es auf dem Reiter %s nicht.", option,
                           Reitername().c_str()));
            return nullptr;
        }
        // Examined at the moment of the choice, not up front, so it reflects what the handlers of
        // earlier steps did to the control.
        auto& element = z_.Form1.*s.element;
        if (!Bedienbar(element)) {
            Fehler(Cp1252(Sprintf("Die Option %s ist in dieser Anzeige nicht wählbar.", option)));
            return nullptr;
        }
        return &element;
    }

    // Selects the first entry that `passt(index, text)` accepts and calls the handler.
    template <typename Element, typename Passt>
    bool Waehlen(const Steuerung<Element>& s, const char* option, Passt passt,
                 const std::string& nichtAngeboten) {
        auto* element = Erreichbar(s, option);
        if (element == nullptr)
            return false;
        for (int i = 0; i < static_cast<int>(element->Items.size()); ++i)
            if (passt(i, element->Items[i])) {
                // Set before the call, because the handler receives only the state and has to find
                // the new choice there. It runs even if the entry was selected already.
                element->ItemIndex = i;
                s.handler(z_);
                return true;
            }
        return Fehler(nichtAngeboten);
    }

    // Types `text` into the edit key by key, as the edit and its key handler let it through
    // (Backspace deletes, Enter adds nothing), and leaves the edit.
    bool Eintippen(const Reitersteuerungen& s, const std::string& text) {
        auto* edit = Erreichbar(s.minRinge, "--min-ringe");
        if (edit == nullptr)
            return false;
        // Collected apart from the edit, so a refused key returns before this method has changed
        // its Text. Starting empty, the typed text replaces the old one.
        std::string getippt;
        for (char zeichen : text) {
            // A copy, since the handler gets it by reference and may replace it; 0 afterwards
            // means that the key was refused.
            char taste = zeichen;
            s.tastendruck(z_, taste);
            // A MaxLength of 0 sets no limit. With a MaxLength of 3, "3805" fails at its fourth
            // key, while a Backspace in that place would still be accepted.
            const bool voll =
                edit->MaxLength > 0 && static_cast<int>(getippt.size()) >= edit->MaxLength;
            if (taste == 0 || (voll && taste != 8 && taste != 13))
                return Fehler(Cp1252("Die Mindest-Ringzahl ") + text +
                              Cp1252(" lässt sich nicht eingeben."));
            if (taste == 8) {
                // pop_back on an empty string would be undefined, so Backspace does nothing there.
                if (!getippt.empty())
                    getippt.pop_back();
            } else if (taste != 13) {
                getippt += taste;
            }
        }
        edit->Text = getippt;
        s.minRinge.handler(z_);
        return true;
    }

    // Returns false so that a caller can record the message and fail in one statement.
    bool Fehler(const std::string& meldung) {
        fehler_ = meldung;
        return false;
    }

    std::string Reitername() const {
        return z_.Form1.PageControl1.Tabs.at(z_.Form1.PageControl1.ActivePageIndex);
    }

private:
    Programmzustand& z_;
    std::string& fehler_;
};

// The choices after the discipline, in the order they are made.
enum Schritt { kReiter, kAnzeige, kKlasse, kDurchgang, kVerein, kFilter, kMinErg, kMinRinge };

// The last choice of a selection after the discipline; -1 when it makes none.
int LetzterSchritt(const Auswahl& a) {
    // Indexed by Schritt, so the entries must keep the order of the enum. With only --tab and
    // --klasse given, entries 0 and 2 are true and the backward loop returns 2.
    const bool gewaehlt[] = {a.tab.has_value(),       a.anzeige.has_value(), a.klasse.has_value(),
                             a.durchgang.has_value(), a.verein.has_value(),  a.filter.has_value(),
                             a.minErg.has_value(),    a.minRinge.has_value()};
    for (int s = kMinRinge; s >= kReiter; --s)
        if (gewaehlt[s])
            return s;
    return -1;
}

bool DisziplinZeigen(Programmzustand& z, const Auswahl& a, Waehler& w) {
    if (a.disziplin) {
        // Tested before the cast below, which would turn 256 into 0 and so show another
        // discipline.
        if (*a.disziplin < 0 || *a.disziplin > 127)
            return w.Fehler(Sprintf("Die Disziplin %lld gibt es nicht.", *a.disziplin));
        // Set before the first refresh: the discipline selector's handler would save the view
        // state of the discipline being left.
        z.stammdaten.disznr = static_cast<signed char>(*a.disziplin);
    }
    FormShow(z);
    // The range test cannot tell whether the discipline exists; the selector standing on the
    // requested number after the refresh does.
    if (a.disziplin && z.Form1.ComboBoxDisz.ItemIndex != *a.disziplin)
        return w.Fehler(Sprintf("Die Disziplin %lld gibt es nicht.", *a.disziplin));
    return true;
}

bool ReiterWaehlen(Programmzustand& z, const Auswahl& a, Waehler& w) {
    auto& f = z.Form1;
    if (a.tab) {
        // Compared as long long, before the narrowing, so a huge number cannot turn into a valid
        // index.
        if (*a.tab < 0 || *a.tab >= static_cast<long long>(f.PageControl1.Tabs.size()))
            return w.Fehler(Sprintf("Den Reiter %lld gibt es nicht.", *a.tab));
        f.PageControl1.ActivePageIndex = static_cast<int>(*a.tab);
        // Runs even when the tab is active already; AuswahlTreffen drops the request beforehand
        // where that would be wasted.
        PageControl1Change(z);
    }
    return true;
}

// Matches by position: 2 takes the third entry. A negative or too large number matches nothing and
// ends in the caller's message.
auto Index(long long gesucht) {
    return [gesucht](int index, const std::string&) { return index == gesucht; };
}

// Matches by text, not by position: 3 takes the entry that reads "3", wherever it stands.
auto Zahltext(long long gesucht) {
    return [text = Sprintf("%lld", gesucht)](int, const std::string& eintrag) {
        return eintrag == text;
    };
}

// Makes the choices after the discipline; with `aufschieben`, all but the last leave the lists
// unfilled.
bool AuswahlenMachen(Programmzustand& z, const Auswahl& a, std::string& fehler, bool aufschieben) {
    Waehler w(z, fehler);
    const int letzter = LetzterSchritt(a);
    // Called before each step. With --tab and --durchgang, `letzter` is 3, so steps 0 to 2 are
    // postponed and step 3 fills the lists. Without any choice it is -1 and nothing is postponed.
    const auto schritt = [&](Schritt s) { z.aufschub.aktiv = aufschieben && s < letzter; };
    schritt(kReiter);
    if (!ReiterWaehlen(z, a, w))
        return false;
    // Fetched after the tab has been chosen, since the page now active decides which controls the
    // options mean.
    const auto& s = Steuerungen(z.Form1.PageControl1.ActivePageIndex);
    schritt(kAnzeige);
    if (a.anzeige && !w.Waehlen(s.anzeige, "--anzeige", Index(*a.anzeige),
                                Sprintf("Die Anzeige %lld gibt es auf dem Reiter %s nicht.",
                                        *a.anzeige, w.Reitername().c_str())))
        return false;
    schritt(kKlasse);
    if (a.klasse && !w.Waehlen(
                        s.klasse, "--klasse",
                        [&](int, const std::string& eintrag) { return eintrag == *a.klasse; },
                        "Die Klasse " + *a.klasse + " gibt es nicht."))
        return false;
    schritt(kDurchgang);
    if (a.durchgang && !w.Waehlen(s.durchgang, "--durchgang", Zahltext(*a.durchgang),
                                  Sprintf("Den Durchgang %lld gibt es nicht.", *a.durchgang)))
        return false;
    // Clubs are found by the number AtolWert reads from the entry, so the caller need not know the
    // name.
    schritt(kVerein);
    if (a.verein &&
        !w.Waehlen(
            s.verein, "--verein",
            [&](int, const std::string& eintrag) { return AtolWert(eintrag) == *a.verein; },
            Sprintf("Den Verein %lld gibt es in dieser Disziplin nicht.", *a.verein)))
        return false;
    schritt(kFilter);
    if (a.filter && !w.Waehlen(s.filter, "--filter", Index(*a.filter),
                               Sprintf("Den Filter %lld gibt es nicht.", *a.filter)))
        return false;
    schritt(kMinErg);
    if (a.minErg &&
        !w.Waehlen(s.minErg, "--min-erg", Zahltext(*a.minErg),
                   Sprintf("Die Mindest-Anzahl Ergebnisse %lld gibt es nicht.", *a.minErg)))
        return false;
    schritt(kMinRinge);
    return !a.minRinge || w.Eintippen(s, *a.minRinge);
}

} // namespace

// Has to name the same options that AuswahlLesen reads, seven numbers and two texts.
bool IstAuswahloption(const std::string& option) {
    static const std::set<std::string> kOptionen = {"--disziplin", "--tab",     "--anzeige",
                                                    "--durchgang", "--klasse",  "--verein",
                                                    "--filter",    "--min-erg", "--min-ringe"};
    return kOptionen.count(option) > 0;
}

std::optional<Auswahl> AuswahlLesen(const Aufruf& aufruf, std::string& fehler) {
    Auswahl a;
    const std::pair<const char*, std::optional<long long> Auswahl::*> zahlen[] = {
        {"--disziplin", &Auswahl::disziplin}, {"--tab", &Auswahl::tab},
        {"--anzeige", &Auswahl::anzeige},     {"--durchgang", &Auswahl::durchgang},
        {"--verein", &Auswahl::verein},       {"--filter", &Auswahl::filter},
        {"--min-erg", &Auswahl::minErg}};
    for (const auto& [option, feld] : zahlen) {
        // ZahlOption would return 0 for a missing option, and 0 is a choice of its own, such as
        // the first tab. The field therefore stays empty.
        if (aufruf.optionen.count(option) == 0)
            continue;
        const auto wert = ZahlOption(aufruf, option, 0, fehler);
        if (!wert)
            return std::nullopt;
        a.*feld = *wert;
    }
    // Texts arrive in the terminal's encoding.
    if (const auto klasse = aufruf.optionen.find("--klasse"); klasse != aufruf.optionen.end())
        a.klasse = Cp1252(klasse->second);
    // Kept as text, because Eintippen types it key by key.
    if (const auto ringe = aufruf.optionen.find("--min-ringe"); ringe != aufruf.optionen.end())
        a.minRinge = Cp1252(ringe->second);
    return a;
}

bool AuswahlTreffen(Programmzustand& z, const Auswahl& a, std::string& fehler) {
    Waehler w(z, fehler);
    // Held until the method returns, so the refresh and the choices read the same state of the
    // database.
    Lesetransaktion transaktion(z.db);
    if (!DisziplinZeigen(z, a, w))
        return false;
    // The refresh has just built the team tables view of the shown discipline, and nothing it
    // does after touches that view or what it is built from: choosing the tab again would only
    // build the same view once more.
    const auto& f = z.Form1;
    auto weiter = a;
    // The request is dropped only if that page is active and the selector agrees with the stored
    // discipline number; otherwise the tab is chosen as usual.
    if (a.tab == 0 && f.PageControl1.ActivePageIndex == 0 &&
        f.ComboBoxDisz.ItemIndex == z.stammdaten.disznr)
        weiter.tab.reset();
    return AuswahlAendern(z, weiter, fehler);
}

Auswahlausgang AuswahlDirektTreffen(Programmzustand& z, const Auswahl& a, std::string& fehler) {
    Waehler w(z, fehler);
    Lesetransaktion transaktion(z.db);
    // Replaces the whole struct, so nothing stays open from an earlier selection. Without a choice
    // after the discipline, postponing stays off and the refresh fills the lists itself.
    z.aufschub = {.aktiv = LetzterSchritt(a) >= 0};
    const bool getroffen = DisziplinZeigen(z, a, w) && AuswahlenMachen(z, a, fehler, true);
    // A choice that fails before the last one leaves postponing on, so it is ended here for
    // success and failure alike.
    z.aufschub.aktiv = false;
    if (!getroffen)
        return Auswahlausgang::Fehler;
    // Both sides are bit masks. With `offen` 5, a mask of 2 has no bit in common and gives
    // Getroffen; a mask of 4 means that a list to be read is still unfilled and gives Nachspielen.
    return (z.aufschub.offen & GeleseneZiele(z.Form1)) != 0 ? Auswahlausgang::Nachspielen
                                                            : Auswahlausgang::Getroffen;
}

// Postpones nothing and ignores a.disziplin. The form must have been shown before, as entries are
// looked up in the controls as they stand.
bool AuswahlAendern(Programmzustand& z, const Auswahl& a, std::string& fehler) {
    return AuswahlenMachen(z, a, fehler, false);
}

} // namespace zsf
