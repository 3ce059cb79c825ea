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
    std::string fehler;
    if (!AuswahlTreffen(z, a, fehler))
        return {};
    const auto& auswahl = z.Form1.*element;
    return auswahl.Visible && auswahl.Enabled ? auswahl.Items : std::vector<std::string>{};
}

// The display modes of the tabs before the club tab.
constexpr int kAnzeigen[] = {2, 3, 3, 3};
constexpr long long kVereinsreiter = 4;

// The first and the last entry.
std::vector<std::string> Raender(const std::vector<std::string>& eintraege) {
    if (eintraege.size() < 2)
        return eintraege;
    return {eintraege.front(), eintraege.back()};
}

// Makes each selection with `waehlen` and builds the clipboard text and the printout (on a
// recording surface) of those the window offers.
void Ansehen(Programmzustand& z, const std::vector<Auswahl>& auswahlen,
             bool (*waehlen)(Programmzustand&, const Auswahl&, std::string&)) {
    AufzeichnendeDruckflaeche drucker(4960, 7016); // A4 at 600 units per inch
    for (const auto& auswahl : auswahlen) {
        std::string fehler;
        if (!waehlen(z, auswahl, fehler))
            continue;
        ZwischenspeicherF41Click(z);
        AktivenReiterDrucken(z, drucker);
        drucker.Leeren();
    }
}

} // namespace

std::string AuswahlBeschreibung(const Auswahl& a) {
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
        for (long long anzeige = 0; anzeige < kAnzeigen[tab]; ++anzeige) {
            const Auswahl grund{.disziplin = disziplin, .tab = tab, .anzeige = anzeige};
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
            a.verein = std::stoll(verein); // the entries read "%8d  %s"
            a.filter = filter;
            auswahlen.push_back(a);
        }
    return auswahlen;
}

void AllesAnsehen(Programmzustand& z, long long disziplinen) {
    for (long long disziplin = 0; disziplin < disziplinen; ++disziplin)
        Ansehen(z, Rundgang(z, disziplin), AuswahlTreffen);
}

void JedeAnsichtEinmalAnsehen(Programmzustand& z) {
    std::vector<Auswahl> auswahlen;
    for (long long tab = 0; tab < kVereinsreiter; ++tab)
        for (long long anzeige = 0; anzeige < kAnzeigen[tab]; ++anzeige)
            auswahlen.push_back({.tab = tab, .anzeige = anzeige});
    for (long long filter = 0; filter < 2; ++filter)
        auswahlen.push_back({.tab = kVereinsreiter, .filter = filter});
    Ansehen(z, auswahlen, AuswahlAendern);
}

} // namespace zsf
