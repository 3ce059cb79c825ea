/*
 * Walks through the window's tabs, modes, classes, rounds, clubs and filters and builds what each
 * selection would copy and print. Rundgang only lists selections, which it finds by trying some on
 * z and reading the combo boxes; AllesAnsehen then gives each to a Betrachter.
 * JedeAnsichtEinmalAnsehen needs no list and moves on from the current view. They work on the
 * Programmzustand passed in, so its selection may differ afterwards.
 */
#include "app/cli/rundgang.h"

#include "clipboard/zwischenspeicher.h"
#include "platform/aufzeichnende_druckflaeche.h"
#include "print/drucken_befehl.h"
#include "storage/sprintf.h"
#include "views/tform1.h"
#include "zustand/programmzustand.h"

namespace zsf {
namespace {

// The entries of a selector the window offers on the chosen tab and display mode.
std::vector<std::string> Angeboten(Programmzustand& z, const Auswahl& a,
                                   ComboBox TForm1::*element) {
    // Makes the selection on z first, since the entries depend on it, and does not undo it. A
    // refused selection and a hidden or disabled box both give an empty list.
    std::string fehler;
    if (!AuswahlTreffen(z, a, fehler))
        return {};
    const auto& auswahl = z.Form1.*element;
    return auswahl.Visible && auswahl.Enabled ? auswahl.Items : std::vector<std::string>{};
}

// The tabs before the club tab: the selector of their display mode and the number of modes.
struct Anzeigen {
    RadioGroup TForm1::*auswahl;
    long long anzahl;
};
// Indexed by tab number, so the order must follow tabs 0 to 3 and the counts must match the radio
// groups.
constexpr Anzeigen kAnzeigen[] = {{&TForm1::RadioGroup1, 2},
                                  {&TForm1::RadioGroupMschErgSortart, 3},
                                  {&TForm1::RadioGroup2, 3},
                                  {&TForm1::RadioGroupKlergSortart, 3}};
constexpr long long kVereinsreiter = 4;

// The first and the last entry.
std::vector<std::string> Raender(const std::vector<std::string>& eintraege) {
    // Fewer than two entries are returned as they are, so that a single one is not visited twice;
    // 1, 2, 3, 4 becomes 1, 4.
    if (eintraege.size() < 2)
        return eintraege;
    return {eintraege.front(), eintraege.back()};
}

// Makes selections with `waehlen` and builds the clipboard text and the printout (on a
// recording surface) of each the window offers.
class Betrachter {
public:
    using Waehlen = bool (*)(Programmzustand&, const Auswahl&, std::string&);

    Betrachter(Programmzustand& z, Waehlen waehlen) : z_(z), waehlen_(waehlen) {}

    void Ansehen(const Auswahl& auswahl) {
        std::string fehler;
        if (!waehlen_(z_, auswahl, fehler))
            return;
        ZwischenspeicherF41Click(z_);
        AktivenReiterDrucken(z_, drucker_);
        // Emptied after each printout, so that the recordings do not pile up over the walk.
        drucker_.Leeren();
    }

private:
    Programmzustand& z_;
    Waehlen waehlen_;
    AufzeichnendeDruckflaeche drucker_{4960, 7016}; // A4 at 600 units per inch
};

} // namespace

std::string AuswahlBeschreibung(const Auswahl& a) {
    // disziplin and tab must be set, as they are dereferenced without a test, unlike the parts
    // below.
    std::string s = Sprintf("Disziplin %lld Reiter %lld", *a.disziplin, *a.tab);
    if (a.anzeige)
        s += Sprintf(" Anzeige %lld", *a.anzeige);
    if (a.klasse)
        s += " Klasse " + *a.klasse;
    if (a.durchgang)
        s += Sprintf(" Durchgang %lld", *a.durchgang);
    if (a.verein)
        s += Sprintf(" Verein %lld", *a.verein);
    if (a.filter)
        s += Sprintf(" Filter %lld", *a.filter);
    return s;
}

std::vector<Auswahl> Rundgang(Programmzustand& z, long long disziplin) {
    struct Reiter {
        ComboBox TForm1::*klasse;
        ComboBox TForm1::*durchgang;
    };
    const Reiter reiter[] = {
        {nullptr, &TForm1::ComboBoxSortart},
        {&TForm1::ComboBoxMklRingErg, &TForm1::ComboBoxDurchgangnr},
        {&TForm1::ComboBoxMklEErg, &TForm1::ComboBoxDgnr},
        {&TForm1::ComboBoxMklKlerg, &TForm1::ComboBoxDgnrKlerg},
    };
    std::vector<Auswahl> auswahlen;
    for (long long tab = 0; tab < kVereinsreiter; ++tab) {
        const auto& r = reiter[tab];
        for (long long anzeige = 0; anzeige < kAnzeigen[tab].anzahl; ++anzeige) {
            const Auswahl grund{.disziplin = disziplin, .tab = tab, .anzeige = anzeige};
            // The empty entry means no class chosen and keeps the mode in the walk when no class
            // is offered. With classes A, B, C and rounds 1 to 5, a mode gives no class, A and C,
            // each with rounds 1 and 5: six selections.
            std::vector<std::optional<std::string>> klassen{std::nullopt};
            if (r.klasse != nullptr)
                for (const auto& k : Raender(Angeboten(z, grund, r.klasse)))
                    klassen.push_back(k);
            for (const auto& klasse : klassen) {
                auto mitKlasse = grund;
                mitKlasse.klasse = klasse;
                const auto runden = Raender(Angeboten(z, mitKlasse, r.durchgang));
                if (runden.empty())
                    auswahlen.push_back(mitKlasse);
                for (const auto& runde : runden) {
                    auto a = mitKlasse;
                    // std::stoll throws when an entry does not start with a number.
                    a.durchgang = std::stoll(runde);
                    auswahlen.push_back(a);
                }
            }
        }
    }
    const Auswahl vereinsreiter{.disziplin = disziplin, .tab = kVereinsreiter};
    for (const auto& verein : Raender(Angeboten(z, vereinsreiter, &TForm1::ComboBoxVrVereine)))
        for (long long filter = 0; filter < 2; ++filter) {
            auto a = vereinsreiter;
            // std::stoll skips the leading blanks and stops after the digits, so the name is
            // ignored.
            a.verein = std::stoll(verein); // the entries read "%8d  %s"
            a.filter = filter;
            auswahlen.push_back(a);
        }
    return auswahlen;
}

void AllesAnsehen(Programmzustand& z, long long disziplinen) {
    Betrachter betrachter(z, AuswahlTreffen);
    // The list for a discipline is complete before its first view is built, so trying selections
    // and viewing them do not mix on z.
    for (long long disziplin = 0; disziplin < disziplinen; ++disziplin)
        for (const auto& auswahl : Rundgang(z, disziplin))
            betrachter.Ansehen(auswahl);
}

void JedeAnsichtEinmalAnsehen(Programmzustand& z) {
    Betrachter betrachter(z, AuswahlAendern);
    auto& f = z.Form1;
    // A tab comes up in the display mode it has; only the other modes are chosen after. Nor is
    // the tab chosen that the window shows already.
    for (long long tab = 0; tab < kVereinsreiter; ++tab) {
        betrachter.Ansehen(f.PageControl1.ActivePageIndex == tab ? Auswahl{} : Auswahl{.tab = tab});
        // Read once, after the tab is up and before the loop changes the mode. With three modes
        // and mode 1 showing, 0 and 2 follow. If each selector has an entry selected, 2 + 3 + 3 +
        // 3 modes and 2 filters make 13 views in all.
        const int gezeigt = (f.*kAnzeigen[tab].auswahl).ItemIndex;
        for (long long anzeige = 0; anzeige < kAnzeigen[tab].anzahl; ++anzeige)
            if (anzeige != gezeigt)
                betrachter.Ansehen({.anzeige = anzeige});
    }
    betrachter.Ansehen({.tab = kVereinsreiter});
    const int gezeigt = f.ComboBoxVrEa.ItemIndex;
    for (long long filter = 0; filter < 2; ++filter)
        if (filter != gezeigt)
            betrachter.Ansehen({.filter = filter});
}

} // namespace zsf
